// Obstacles that put pieces on the board: tree blocks drop by the tree table, the glimmet
// tree grows glimmets and throws its four pieces, creators spin their handle.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "match/move_fixture.h"
#include "pieces/CreatorPanel.h"
#include "pieces/GlimmetTreePanel.h"
#include "pieces/S_TreePanel.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

using namespace matchtest;

namespace {

CellSpec Block(PanelType type, int defence) { return {ItemType::None, ColorType::None, {Layer(type, defence)}, true}; }

S_TreeData OneRow(int row, const std::map<int, int>& weights) {
    S_TreeData table;
    for (const auto& [column, weight] : weights) table.List_Prob[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = weight;
    table.InitTotal();
    return table;
}

const Legend kTree = {{'a', Block(PanelType::GlimmetTree_A, 1)}, {'b', Block(PanelType::GlimmetTree_B, 1)},
                      {'c', Block(PanelType::GlimmetTree_C, 1)}, {'d', Block(PanelType::GlimmetTree_D, 1)}};

class CreatingTest : public MoveTest {
protected:
    // The tree block's drops over n draws, by piece kind.
    std::map<ItemType, int> Drops(S_TreePanel& tree, int n) {
        std::map<ItemType, int> counts;
        Board* cell = tree.m_Board.get();
        for (int i = 0; i < n; ++i) {
            cell->ItemDestroy();
            tree.S_TreeItemCreate();
            if (cell->m_Item) ++counts[cell->m_Item->m_ItemType];
        }
        cell->ItemDestroy();
        return counts;
    }
    // Pieces in play or in flight (active pieces under the board object).
    int ActivePieces() const {
        int n = 0;
        for (const engine::Transform* child : scene->field->transform()->children()) {
            const Item* piece = child->gameObject()->GetComponent<Item>();
            n += piece != nullptr && child->gameObject()->activeSelf() ? 1 : 0;
        }
        return n;
    }
    GlimmetTreePanel* Tree() const { return dynamic_cast<GlimmetTreePanel*>(Cell(1, 1)->GetPanel(PanelType::GlimmetTree_A)); }
    // Hits the tree's cell as a burst on it does, and waits for the growth to end.
    void Grow(int x = 1, int y = 1) {
        Cell(x, y)->PanelBrust(nullptr);
        ASSERT_TRUE(backend->RunUntil([&] { return !Tree()->isCo_Glimmet && Cell(x, y)->m_PanelBrusting_Ctn == 0; }, 5.0f));
    }
};

}  // namespace

TEST_F(CreatingTest, ATreeBlockDropsByItsRowsWeights) {
    Stage stage = PlayStage({"t"}, {{'t', Block(PanelType::S_Tree, 1)}});
    stage.S_Tree_SettingType = S_TreeSettingType::Normal;
    Play(stage, false);
    auto* tree = Cell(0, 0)->GetPanel<S_TreePanel>();
    ASSERT_NE(tree, nullptr);
    scene->items->m_S_TreeData = OneRow(2, {{0, 60}, {1, 30}, {4, 10}});
    const std::map<ItemType, int> counts = Drops(*tree, 1000);
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_NEAR(counts.at(ItemType::Normal), 600, 90);
    EXPECT_NEAR(counts.at(ItemType::Line_X), 300, 80);
    EXPECT_NEAR(counts.at(ItemType::Bomb), 100, 50);
    // Only the rainbow column weighted: always a rainbow, of no colour.
    scene->items->m_S_TreeData = OneRow(2, {{5, 7}});
    EXPECT_EQ(Drops(*tree, 50), (std::map<ItemType, int>{{ItemType::Rainbow, 50}}));
    // The stage's row is the one read: a weight on another row is never drawn.
    scene->items->m_S_TreeData = OneRow(3, {{4, 5}});
    EXPECT_EQ(Drops(*tree, 20), (std::map<ItemType, int>{{ItemType::Normal, 20}}));
    scene->match->m_CSD->S_Tree_SettingType = S_TreeSettingType::Hard;
    EXPECT_EQ(Drops(*tree, 20), (std::map<ItemType, int>{{ItemType::Bomb, 20}}));
}

TEST_F(CreatingTest, ATreeBlockLeavesItsPieceOnTheCellWhenItsLastLayerBreaks) {
    Play({"tR"}, false, {{'t', Block(PanelType::S_Tree, 2)}});
    scene->items->m_S_TreeData = OneRow(0, {{1, 1}});
    Cell(0, 0)->PanelBrust(Cell(1, 0));
    backend->StepSeconds(0.3f);
    EXPECT_FALSE(Cell(0, 0)->IsItemExist());
    Cell(0, 0)->PanelBrust(nullptr);
    ASSERT_NE(PieceAt(0, 0), nullptr);
    EXPECT_EQ(PieceAt(0, 0)->m_ItemType, ItemType::Line_X);
    backend->StepSeconds(0.3f);
    EXPECT_EQ(Cell(0, 0)->GetPanel(PanelType::S_Tree), nullptr);
    EXPECT_EQ(PieceAt(0, 0)->m_ItemType, ItemType::Line_X);
    int credits = 0;
    for (const auto& r : recorded::GoalReports()) credits += r.kind == MissionKind::S_Tree ? 1 : 0;
    EXPECT_EQ(credits, 2);
}

TEST_F(CreatingTest, HitsOnAllFourCellsOfAGlimmetTreeInOneBurstGrowOneGlimmet) {
    Play({"RGBY", "Rab#", "Gcd#", "RGBY"}, false, kTree);
    GlimmetTreePanel* tree = Tree();
    ASSERT_NE(tree, nullptr);
    for (const auto& [x, y] : {std::pair{2, 1}, std::pair{1, 2}, std::pair{2, 2}}) {
        EXPECT_EQ(Cell(x, y)->GetPanel(PanelType::GlimmetTree_A), tree);
    }
    for (const auto& [x, y] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{1, 2}, std::pair{2, 2}}) Cell(x, y)->PanelBrust(nullptr);
    EXPECT_EQ(tree->GlimmetCnt, 1);
    EXPECT_TRUE(tree->m_ListGlimmet[0]->gameObject()->activeSelf());
    EXPECT_FALSE(tree->m_ListGlimmet[1]->gameObject()->activeSelf());
    // The hit cell holds the board while the glimmet grows; the others answered at once.
    EXPECT_EQ(Cell(1, 1)->m_PanelBrusting_Ctn, 1);
    EXPECT_EQ(Cell(2, 2)->m_PanelBrusting_Ctn, 0);
    ASSERT_TRUE(backend->RunUntil([&] { return Cell(1, 1)->m_PanelBrusting_Ctn == 0; }, 3.0f));
    EXPECT_EQ(tree->Defence, 1);
    EXPECT_EQ(recorded::GoalReports().size(), 0u);
}

TEST_F(CreatingTest, TheFourthGlimmetThrowsThePiecesOntoPlainPiecesAndTheRestGoBack) {
    Stage stage = PlayStage({"#R##", "#ab#", "#cd#", "##R#"}, kTree);
    stage.GlimmetTreeItem = {ItemType::Bomb, ItemType::Line_Y, ItemType::Line_X, ItemType::Rainbow};
    stage.GlimmetTreeItemColor = {ColorType::GREEN, ColorType::BLUE, ColorType::RED, ColorType::None};
    Play(stage, false);
    for (int i = 0; i < 3; ++i) Grow();
    EXPECT_EQ(Tree()->GlimmetCnt, 3);
    const int piecesBefore = ActivePieces();
    Grow();
    EXPECT_EQ(Tree()->GlimmetCnt, 0);
    // Two plain pieces to land on: pieces 0 and 1 take their places, in the targets' order.
    std::vector<ItemType> landed = {PieceAt(1, 0)->m_ItemType, PieceAt(2, 3)->m_ItemType};
    std::sort(landed.begin(), landed.end());
    EXPECT_EQ(landed, (std::vector<ItemType>{ItemType::Line_Y, ItemType::Bomb}));
    for (const auto& [x, y] : {std::pair{1, 0}, std::pair{2, 3}}) {
        EXPECT_FALSE(Cell(x, y)->m_ItemBrusting);
        EXPECT_FALSE(Cell(x, y)->m_DropAnim);
        EXPECT_TRUE(Cell(x, y)->m_MatchingCheck);
    }
    EXPECT_EQ(ActivePieces(), piecesBefore);
}

TEST_F(CreatingTest, AGlimmetTreeGrowsNothingOnceEveryGoalIsMetAndGrowsAgainInANewPlay) {
    Stage stage = PlayStage({"RRRR", "Rab#", "Rcd#", "RRRR"}, kTree);
    Play(stage, false);
    Cell(1, 1)->PanelBrust(nullptr);
    EXPECT_TRUE(Tree()->isCo_Glimmet);
    // A new play of the stage while the glimmet grows: the tree starts idle.
    Play(stage, false);
    EXPECT_FALSE(Tree()->isCo_Glimmet);
    EXPECT_EQ(Tree()->GlimmetCnt, 0);
    Grow();
    EXPECT_EQ(Tree()->GlimmetCnt, 1);
    // Every goal met: a hit grows nothing.
    scene->mission->List_MsInfo_PC[0].count = 0;
    Grow();
    EXPECT_EQ(Tree()->GlimmetCnt, 1);
}

TEST_F(CreatingTest, ACreatorSpinsItsHandleOnceForEachPieceItFeeds) {
    Play({"cR"}, false, {{'c', Block(PanelType::Creator_Empty, 1)}});
    // The plain-piece creator has no handle, the special-piece creators do.
    Cell(0, 0)->GenPanel(PanelType::Creator_Key, 1, 0, "");
    auto* creator = Cell(0, 0)->GetPanel<CreatorPanel>();
    ASSERT_NE(creator, nullptr);
    ASSERT_NE(creator->sr_handle, nullptr);
    creator->AddAction();
    backend->StepSeconds(0.2f);
    EXPECT_NE(creator->sr_handle->transform()->localEulerAngles.z, 0.0f);
    backend->StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(creator->sr_handle->transform()->localEulerAngles.z, 0.0f);
    creator->sr_handle = nullptr;
    creator->AddAction();  // without a handle nothing happens
}
