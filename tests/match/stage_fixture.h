// The fixture of the stage-start, goal, shuffle and hint tests: the board fixture plus what
// a stage start reaches beyond the board (the goal popup, the drop arrows on the cells), and
// helpers that start a stage from a picture the way the game does.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match/GravityDisplayer.h"
#include "pieces/Item.h"
#include "shell/stage/MissionPop.h"
#include "support/BoardFixture.h"
#include "support/PlayMoves.h"

namespace matchtest {

inline MissionInfo Goal(MissionType type, MissionKind kind, int count) { return {type, kind, count}; }

// A special piece that combines with any special kind (the kinds' own combination rules
// come with the special pieces' abilities).
class CombiningItem : public Item {
public:
    bool CheckCombine(ItemType combinetype) override {
        return combinetype != ItemType::Normal && combinetype != ItemType::None;
    }
};

// Puts a combining piece of that kind on the cell in place of its piece.
inline CombiningItem* PutCombining(Board* cell, ItemType type, engine::GameObject* parent) {
    cell->ItemDestroy();
    auto* piece = engine::GameObject::Create("Combining", parent)->AddComponent<CombiningItem>();
    piece->m_ItemType = type;
    piece->m_Color = ColorType::None;
    piece->Match = false;
    piece->m_Board = cell;
    piece->transform()->SetPosition(cell->GetBoardPos());
    cell->m_Item = piece;
    return piece;
}

class StageTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        engine::GameObject* pop = engine::GameObject::Create("MissionPop");
        missionPop = pop->AddComponent<MissionPop>();
        scene->popups->popup_list[6] = pop;
        for (Board* cell : scene->match->m_ListBoard) cell->gameObject()->AddComponent<GravityDisplayer>();
    }

    // A picture stage with one colour goal, as a stage file would give it.
    static Stage PictureStage(const std::vector<std::string>& rows, int moves = 20, const Legend& legend = {}) {
        Stage s = MakeStage(rows, legend);
        s.limit_Move = moves;
        s.isOrderNMission = true;
        s.missionInfo = {Goal(MissionType::OrderN, MissionKind::Red, 10)};
        s.scoreStar1 = 100;
        s.scoreStar2 = 200;
        s.scoreStar3 = 300;
        return s;
    }

    // Starts a play of the record as stage `number` and lets the set-up's second half run.
    void Start(const Stage& stage, int number = 1) {
        scene->match->m_StageIndex = number;
        ASSERT_TRUE(scene->match->StartGame(stage));
        backend->Step();
    }

    // Plays the record as stage 1 with a score goal no play reaches, so only the moves end it,
    // and waits until the set-up has settled; false when it did not start or settle in time.
    bool StartEndless(Stage stage, float settleSeconds) {
        stage.isOrderNMission = false;
        stage.isScoreMission = true;
        stage.missionInfo = {Goal(MissionType::Score, MissionKind::Score, 1000000000)};
        scene->match->m_StageIndex = 1;
        if (!scene->match->StartGame(stage)) return false;
        backend->Step();
        scene->match->SetMatchState(MatchState::Playing);
        MatchManager& match = *scene->match;
        return backend->RunUntil([&] { return Resting(match); }, settleSeconds);
    }

    void SetFailCount(int stage, int fails) {
        SSD record = scene->m_GameManager.m_GameData.SSD_GetData(stage);
        record.FailCount = fails;
        scene->m_GameManager.m_GameData.SSD_Save(stage, record);
    }

    MissionPop* missionPop = nullptr;
};

}  // namespace matchtest
