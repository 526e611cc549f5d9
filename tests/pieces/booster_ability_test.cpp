// The three boosters on the headless board (started as the HUD starts them, on its own
// object) and the cake's shock wave with a stand-in cake.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/bonus_fixture.h"
#include "pieces/CakePanel.h"
#include "pieces/Panel.h"
#include "pieces/RainbowItem.h"

using namespace matchtest;

namespace {

// A layer that counts its hits and completes each at once.
class RecordingLayer : public Panel {
public:
    int hits = 0;
    void Brust(Board* arroundRoot, Complete complete) override {
        ++hits;
        Defence -= 1;
        if (complete) complete(true, this);
    }
};

class BoosterTest : public BonusTest {
protected:
    // Puts a layer of that kind on top of the cell's stack (a cage keeps its piece in place
    // and from bursting).
    RecordingLayer* AddLayer(Board* cell, PanelType type, bool cage = false) {
        auto* layer = engine::GameObject::Create("Layer", cell->gameObject())->AddComponent<RecordingLayer>();
        layer->m_PanelType = type;
        layer->m_Board = cell;
        layer->Defence = 2;
        if (cage) {
            layer->ItemDrop = false;
            layer->ItemBrust = false;
            layer->ItemSwitch = false;
            layer->ItemMatch = false;
        }
        cell->m_ListPanel.emplace_back(layer);
        return layer;
    }
    void Use(engine::Co booster) { scene->hud->StartCoroutine(std::move(booster)); }
    bool Played(const std::string& clip) const {
        const std::vector<std::string> clips = recorded::EffectClips();
        return std::find(clips.begin(), clips.end(), clip) != clips.end();
    }
};

TEST_F(BoosterTest, HammerBurstsThePieceOrHitsTheLayerOfAnEmptyOrCagedCell) {
    std::vector<std::string> rows = Calm();
    rows[2][2] = '.';
    Play(PlayStage(rows), false);
    RecordingLayer* floor = AddLayer(Cell(2, 2), PanelType::Wafer_floor);
    RecordingLayer* cage = AddLayer(Cell(6, 6), PanelType::Lolly_Cage, true);

    Use(abilities()->Hammer(Cell(4, 4), [] {}));
    EXPECT_TRUE(Played("bomb"));
    Use(abilities()->Hammer(Cell(2, 2), [] {}));
    Use(abilities()->Hammer(Cell(6, 6), [] {}));
    Run(1.0f);
    EXPECT_EQ(Letter(Cell(4, 4)), '.');
    EXPECT_NE(Letter(Cell(4, 3)), '.');
    EXPECT_NE(Letter(Cell(5, 4)), '.');
    EXPECT_EQ(floor->hits, 1);
    // The caged piece stays; its cage took the hit.
    EXPECT_EQ(cage->hits, 1);
    EXPECT_NE(Letter(Cell(6, 6)), '.');
    // One move costs nothing.
    EXPECT_EQ(scene->match->m_CSD->limit_Move, 50);
}

TEST_F(BoosterTest, BombBoosterOnColumnZeroShootsTheRowRightAndTheColumnBothWays) {
    Play(PlayStage(Calm()), false);
    Use(abilities()->CrossBomb(Cell(0, 4), [] {}));
    EXPECT_TRUE(Played("bomb2"));
    EXPECT_TRUE(Played("line"));
    Run(1.5f);
    EXPECT_EQ(Row(4), ".........");
    for (int y = 0; y < 9; ++y) EXPECT_EQ(Letter(Cell(0, y)), '.') << y;
    for (int y : {3, 5}) EXPECT_EQ(Row(y).substr(1).find('.'), std::string::npos) << y;
}

TEST_F(BoosterTest, LightningStrikesTheTouchedColourAndLeavesNoRainbow) {
    Play(PlayStage(Calm()), false);
    const int reds = Count('R');
    ASSERT_GT(reds, 5);
    ASSERT_EQ(Letter(Cell(0, 0)), 'R');
    bool done = false;
    const float start = Now();
    Use(abilities()->ColorThunder(Cell(0, 0), [&] { done = true; }));
    EXPECT_EQ(recorded::EffectCount("CashItemEffect"), 1);
    Run(1.55f);
    EXPECT_EQ(recorded::EffectCount("SetInfo"), 0);
    EXPECT_FALSE(Cell(0, 0)->m_ItemBrusting);
    Run(0.1f);
    // The strike at 1.6 s: every red piece, the touched one included, is held and bolted.
    EXPECT_EQ(recorded::EffectCount("SetInfo"), reds);
    EXPECT_TRUE(Cell(0, 0)->m_ItemBrusting);
    ASSERT_TRUE(backend->RunUntil([&] { return done; }, 3.0f));
    EXPECT_NEAR(Now() - start, 1.6f + 1.0f + 0.4f, 0.05f);
    EXPECT_EQ(Count('R'), 0);
    EXPECT_EQ(Count('.'), reds);
    // The temporary rainbow is back in the pool.
    for (RainbowItem* r : scene->field->GetComponentsInChildren<RainbowItem>(false)) {
        EXPECT_FALSE(r->gameObject()->activeInHierarchy());
    }
}

TEST_F(BoosterTest, TheHudRefusesTheLightningOnAColourlessCellAndKeepsItSelected) {
    std::vector<std::string> rows = Calm();
    rows[3][3] = 'w';
    rows[5][5] = '.';
    Play(PlayStage(rows, {{'w', Piece(ItemType::Rainbow, ColorType::None)}}), false);
    UI_ThreeMatch* hud = scene->hud;
    scene->match->SetTouchState(TouchState::CashItemUse);
    hud->SelectCashItem = CashItem::Lightning;
    hud->CashItemUse(Cell(3, 3));
    hud->CashItemUse(Cell(5, 5));
    Run(3.5f);
    EXPECT_EQ(recorded::EffectCount("CashItemEffect"), 0);
    EXPECT_EQ(hud->SelectCashItem, CashItem::Lightning);
    EXPECT_EQ(hud->CashUseCnt[2], 0);
    EXPECT_EQ(Letter(Cell(3, 3)), 'w');

    // On a coloured piece it is spent at once (the touch goes back to swapping) and goes
    // off when the cloud's scene strikes.
    hud->CashItemUse(Cell(0, 0));
    EXPECT_EQ(hud->SelectCashItem, CashItem::None);
    EXPECT_EQ(scene->match->m_TouchState, TouchState::Switching);
    EXPECT_TRUE(hud->CashItemScenePlaying());
    EXPECT_EQ(recorded::EffectCount("CashItemEffect"), 0);
    Run(UI_ThreeMatch::ThunderStrike + 0.05f);
    EXPECT_FALSE(hud->CashItemScenePlaying());
    EXPECT_EQ(recorded::EffectCount("CashItemEffect"), 1);
    EXPECT_EQ(hud->CashUseCnt[2], 1);
    Run(3.5f);
    EXPECT_EQ(Count('R'), 0);
}

// ---- the cake wave ----

TEST_F(BoosterTest, CakeWaveReachesTheFarCornerAndSparesOtherCakes) {
    Play(PlayStage(Calm()), false);
    MatchManager* mm = scene->match;
    auto cake = [&](int x, int y, bool on) {
        for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) Cell(x + dx, y + dy)->m_IsCakeBoard = on;
    };
    cake(0, 0, true);
    cake(5, 5, true);
    float completedAt = -1.0f;
    const float start = Now();
    abilities()->Ability_CakePanel(Cell(0, 0), [&] {
        completedAt = Now() - start;
        cake(0, 0, false);
    });
    EXPECT_TRUE(mm->SpecialEffect);
    EXPECT_FALSE(CakePanel::IsCakeAbility);
    EXPECT_EQ(recorded::EffectCount("BombBigEffect"), 1);

    float cornerAt = -1.0f;
    float flagsDownAt = -1.0f;
    bool abilityWhileFrozen = true;
    while (Now() - start < 2.0f) {
        backend->Step();
        if (cornerAt < 0.0f && Cell(8, 8)->m_ItemBrusting) cornerAt = Now() - start;
        if (completedAt >= 0.0f && flagsDownAt < 0.0f) {
            if (!mm->SpecialEffect) flagsDownAt = Now() - start;
            abilityWhileFrozen = abilityWhileFrozen && (mm->SpecialEffect == CakePanel::IsCakeAbility);
        }
    }
    EXPECT_NEAR(completedAt, 0.3f, 1.0f / 60 + 1e-3f);
    EXPECT_NEAR(cornerAt, 0.3f + 6 * 0.15f, 1.0f / 60 + 1e-3f);
    EXPECT_NEAR(flagsDownAt, 0.3f + 7 * 0.15f, 1.0f / 60 + 1e-3f);
    EXPECT_TRUE(abilityWhileFrozen);
    EXPECT_FALSE(CakePanel::IsCakeAbility);
    // The other cake's cells keep their pieces; the wave's own block is not in its rings.
    for (auto [x, y] : {std::pair{5, 5}, {6, 5}, {5, 6}, {6, 6}, {0, 0}, {1, 1}}) {
        EXPECT_NE(Letter(Cell(x, y)), '.') << x << "," << y;
    }
    EXPECT_EQ(Letter(Cell(2, 2)), '.');
    EXPECT_EQ(Letter(Cell(8, 0)), '.');
}

TEST_F(BoosterTest, CakeWaveWithoutACompletionStillRunsItsRings) {
    Play(PlayStage(Calm()), false);
    abilities()->Ability_CakePanel(Cell(3, 3), nullptr);
    Run(1.5f);
    EXPECT_FALSE(scene->match->SpecialEffect);
    EXPECT_EQ(Letter(Cell(0, 0)), '.');
    EXPECT_NE(Letter(Cell(3, 3)), '.');
}

}  // namespace
