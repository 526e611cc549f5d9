// Where a butterfly flies: one small board per tier of the choice, each leaving exactly one
// cell to the tier under test, so the random pick is no question.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "match/bonus_fixture.h"
#include "pieces/ButterFlyItem.h"
#include "pieces/CakePanel.h"
#include "pieces/Panel.h"

using namespace matchtest;

namespace {

// A layer of any kind whose hits always land.
class TestLayer : public Panel {
public:
    void Brust(Board* arroundRoot, Complete complete) override {
        if (complete) complete(true, this);
    }
};

class ButterflyTargetTest : public BonusTest {
public:
    template <class T = TestLayer>
    T* AddLayer(int x, int y, PanelType type) {
        Board* cell = Cell(x, y);
        auto* layer = engine::GameObject::Create("Layer", cell->gameObject())->AddComponent<T>();
        layer->m_PanelType = type;
        layer->m_Board = cell;
        cell->m_ListPanel.emplace_back(layer);
        return layer;
    }

protected:
    void Goals(std::vector<MissionInfo> goals) { scene->mission->List_MsInfo_PC = std::move(goals); }
    static MissionInfo G(MissionKind kind, int count) { return {MissionType::OrderN, kind, count}; }
    std::pair<int, int> Target(bool isJam = false) {
        Board* b = abilities()->GetFlyTargetBoard(isJam);
        return b != nullptr ? std::pair{b->X, b->Y} : std::pair{-1, -1};
    }
};

TEST_F(ButterflyTargetTest, OneTierAtATime) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        Legend legend;
        std::vector<MissionInfo> goals;
        std::function<void(ButterflyTargetTest&)> layers;
        bool isJam;
        std::pair<int, int> target;
    };
    const Legend food = {{'F', Piece(ItemType::Misson_Food1, ColorType::None)}};
    const Legend key = {{'K', Piece(ItemType::Key, ColorType::RED)}};
    const std::vector<Case> cases = {
        // 1. An open stele goal wins over an open wafer goal and everything else.
        {"stele", {"RYG", "YGR"}, {}, {G(MissionKind::Red, 5), G(MissionKind::Wafer, 2), G(MissionKind::Stele, 1)},
         [](ButterflyTargetTest& t) {
             t.AddLayer(1, 1, PanelType::Stele);
             t.AddLayer(1, 1, PanelType::Stele_Hide);
             t.AddLayer(2, 0, PanelType::Wafer_floor);
         },
         false, {1, 1}},
        // A met stele goal: the wafer goal comes next.
        {"wafer", {"RYG", "YGR"}, {}, {G(MissionKind::Stele, 0), G(MissionKind::Wafer, 2), G(MissionKind::Red, 5)},
         [](ButterflyTargetTest& t) { t.AddLayer(2, 0, PanelType::Wafer_floor); }, false, {2, 0}},
        // The jam goal only for a butterfly from a jam cell; a cell with jam is no target.
        {"jam from jam", {"RR"}, {}, {G(MissionKind::Jam, 3)},
         [](ButterflyTargetTest& t) { t.AddLayer(1, 0, PanelType::Jam); }, true, {0, 0}},
        // From a plain cell the jam goal is passed over: the jam layer is what breaks (tier 4).
        {"jam from plain", {"RR"}, {}, {G(MissionKind::Jam, 3)},
         [](ButterflyTargetTest& t) { t.AddLayer(1, 0, PanelType::Jam); }, false, {1, 0}},
        // Food: the cell the food falls into, not the food; a food under a bottle yields nothing.
        {"food", {".F.F", "YRGB"}, food, {G(MissionKind::StrawberryCake, 2)},
         [](ButterflyTargetTest& t) { t.AddLayer(3, 0, PanelType::Bottle_Cage); }, false, {1, 1}},
        // 2. The other open goals: plain red pieces not under a bottle.
        {"colour", {"RYR"}, {}, {G(MissionKind::Score, 100), G(MissionKind::Red, 2)},
         [](ButterflyTargetTest& t) { t.AddLayer(2, 0, PanelType::Bottle_Cage); }, false, {0, 0}},
        // 3. Keys, when no goal asks for bottles.
        {"keys", {"K."}, key, {G(MissionKind::Score, 100)},
         [](ButterflyTargetTest& t) { t.AddLayer(1, 0, PanelType::Cracker); }, false, {0, 0}},
        // A met bottle goal still counts as one: no keys; the cracker breaks (tier 4).
        {"no keys", {"K."}, key, {G(MissionKind::Score, 100), G(MissionKind::Bottle, 0)},
         [](ButterflyTargetTest& t) { t.AddLayer(1, 0, PanelType::Cracker); }, false, {1, 0}},
        // 5. Any piece that may burst.
        {"any piece", {"R.#"}, {}, {}, nullptr, false, {0, 0}},
        // 6. Nothing at all.
        {"nothing", {"..#"}, {}, {}, nullptr, false, {-1, -1}},
    };
    for (const Case& c : cases) {
        Play(PlayStage(c.rows, c.legend), false);
        if (c.layers) c.layers(*this);
        Goals(c.goals);
        EXPECT_EQ(Target(c.isJam), c.target) << c.name;
    }
}

TEST_F(ButterflyTargetTest, CakeStandsInThroughItsFirstPartWithItsStandingParts) {
    Play(PlayStage({"RR", "RR"}), false);
    Goals({});
    std::vector<CakePanel*> parts;
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        parts.push_back(AddLayer<CakePanel>(x, y, PanelType::Cake_A));
        Cell(x, y)->m_IsCakeBoard = true;
    }
    for (CakePanel* part : parts) part->CakePanel_A = parts[0];
    parts[3]->Defence = -1;  // the bottom-right part has taken all its hits
    std::vector<Board*> standing;
    abilities()->GetRemainCakeBoard(parts[0], standing);
    EXPECT_EQ(Coords(standing), (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}}));
    // Tier 4 names those three, once each: the other parts add nothing by themselves.
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 60; ++i) seen.insert(Target());
    EXPECT_EQ(seen, (std::set<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}}));
}

TEST_F(ButterflyTargetTest, HeldCellsAreNoTargetsAndNoTargetTakesNoButterfly) {
    Play(PlayStage({"RR"}), false);
    Goals({G(MissionKind::Red, 4)});
    Cell(0, 0)->m_ItemBrusting = true;
    EXPECT_EQ(Target(), (std::pair{1, 0}));
    Cell(1, 0)->m_ItemBrusting = true;
    EXPECT_EQ(Target(), (std::pair{-1, -1}));
    // A launch without a target makes nothing fly.
    abilities()->Ability_Butterfly(Cell(0, 0), ColorType::RED, ItemType::None);
    EXPECT_EQ(recorded::EffectCount("ButterflyEffect"), 0);
    for (ButterFlyItem* b : scene->field->GetComponentsInChildren<ButterFlyItem>(false)) {
        EXPECT_FALSE(b->gameObject()->activeInHierarchy());
    }
}

}  // namespace
