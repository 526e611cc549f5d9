// The fixture of the bonus-time, booster and butterfly tests: the move fixture's board, a
// stage whose goals are met (so the Mission step ends in Clear, as it does in bonus time),
// and a start of bonus time the way the Clear step makes it.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "match/move_fixture.h"
#include "pieces/AbilityManager.h"
#include "platform/core/Time.h"

namespace matchtest {

class BonusTest : public MoveTest {
protected:
    // A picture stage with every goal met and `moves` moves left.
    static Stage ClearedStage(const std::vector<std::string>& rows, int moves, const Legend& legend = {}) {
        Stage s = MakeStage(rows, legend);
        s.limit_Move = moves;
        s.scoreStar1 = 100;
        s.scoreStar2 = 200;
        s.scoreStar3 = 300;
        return s;
    }
    // A full board without a run or a square: colour (x + 2y) mod 6.
    static std::vector<std::string> Calm(int height = 9) {
        std::vector<std::string> rows;
        for (int y = 0; y < height; ++y) {
            std::string row;
            for (int x = 0; x < 9; ++x) row += "RYGBPO"[(x + 2 * y) % 6];
            rows.push_back(row);
        }
        return rows;
    }
    // Plays the stage as stage `number` and lets the Clear step start bonus time.
    void StartBonusTime(const Stage& stage, bool refill = false, int number = 1) {
        scene->match->m_StageIndex = number;
        Play(stage, refill);
        scene->match->SetStep(StepType::Clear);
    }
    static float Now() { return engine::Time::time(); }
    int Count(char letter) const {
        int n = 0;
        for (const Board* cell : scene->match->m_ListBoard) n += Letter(cell) == letter ? 1 : 0;
        return n;
    }
    int CountKind(ItemType kind) const {
        int n = 0;
        for (const Board* cell : scene->match->m_ListBoard) n += cell->m_Item && cell->m_Item->m_ItemType == kind;
        return n;
    }
    bool RunUntilClear(float maxSeconds = 20.0f) {
        return backend->RunUntil([&] { return scene->match->m_MatchState == MatchState::GameClear; }, maxSeconds);
    }
    // Steps frames for about `seconds` of simulated time.
    void Run(float seconds) {
        const float until = Now() + seconds;
        while (Now() < until - 1e-4f) backend->Step();
    }
    AbilityManager* abilities() const { return scene->abilities; }
};

}  // namespace matchtest
