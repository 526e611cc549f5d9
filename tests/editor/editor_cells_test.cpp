// Editor cells: a scripted edit writes the stage the layer rules describe and the game plays
// it; the wheel turns a warp's number and a belt's open sides one step per notch; Left Ctrl
// changes what a right click with a piece leaves; the placements that cover several cells
// and the layer rules at the board's edges.
#include <gtest/gtest.h>

#include "app/HeadlessPlayer.h"
#include "editor_fixture.h"
#include "platform/ui/UILabel.h"
#include "storage/StageCheck.h"

using editortest::EditorTest;

namespace {

ConveyerBeltInfo BeltOf(const Stage& s, int index) {
    for (const PanelData& entry : s.panels[static_cast<std::size_t>(index)].listinfo) {
        if (entry.paneltype == PanelType::ConveyerBelt) {
            if (auto belt = ConveyerBeltInfo::Parse(entry.addData, nullptr, true)) return *belt;
        }
    }
    ADD_FAILURE() << "cell " << index << " has no belt";
    return {};
}

std::vector<PanelType> Kinds(const Stage& s, int index) {
    std::vector<PanelType> kinds;
    for (const PanelData& entry : s.panels[static_cast<std::size_t>(index)].listinfo) kinds.push_back(entry.paneltype);
    return kinds;
}

}  // namespace

TEST_F(EditorTest, AScriptedEditWritesTheStageAndTheGamePlaysIt) {
    ASSERT_NE(Open(kTest), nullptr);
    // A wafer of defence 2 on cell 31.
    Select(PanelEntry(PanelType::Wafer_floor, 2));
    Click(31);
    // Cell 30 takes its pieces from one side only: its arrows cleared, then one direction.
    Select(DropEntry(DROP_DIR::L));
    Click(30, MouseButton::Right);
    Click(30);
    // A belt dragged over cells 10, 11 and 20.
    Select(PanelEntry(PanelType::ConveyerBelt, 1));
    Drag({10, 11, 20});
    manager->SaveStage();

    const auto written = Written(kTest);
    ASSERT_TRUE(written.has_value());
    const auto& wafer = written->panels[31].listinfo;
    ASSERT_EQ(wafer.size(), 2u);
    EXPECT_EQ(wafer[0].paneltype, PanelType::Default_Full);
    EXPECT_EQ(wafer[1].paneltype, PanelType::Wafer_floor);
    EXPECT_EQ(wafer[1].defence, 2);
    EXPECT_EQ(written->DropDirs[30], std::vector<DROP_DIR>{DROP_DIR::L});
    EXPECT_TRUE(written->isUseGravity);
    EXPECT_TRUE(written->defaultSpawnLineY.has_value());  // with gravity the row lines are written

    struct Segment {
        int cell;
        ConveyerBeltType type;
        ConveyerBeltDir in;
        ConveyerBeltDir out;
    };
    for (const Segment& s : {Segment{10, ConveyerBeltType::Start, ConveyerBeltDir::Left, ConveyerBeltDir::Right},
                             Segment{11, ConveyerBeltType::Mid, ConveyerBeltDir::Left, ConveyerBeltDir::Bottom},
                             Segment{20, ConveyerBeltType::End, ConveyerBeltDir::Top, ConveyerBeltDir::Right}}) {
        SCOPED_TRACE("cell " + std::to_string(s.cell));
        EXPECT_EQ(Kinds(*written, s.cell), (std::vector<PanelType>{PanelType::Default_Full, PanelType::ConveyerBelt}));
        const ConveyerBeltInfo belt = BeltOf(*written, s.cell);
        EXPECT_EQ(belt.Type, s.type);
        EXPECT_EQ(belt.Dir_In, s.in);
        EXPECT_EQ(belt.Dir_Out, s.out);
        EXPECT_EQ(belt.WaropIndex, 10);
    }
    EXPECT_TRUE(StageCheck::Check(*written, StageCheck::Scope::Play).Ok());

    // The game plays the stage from the folder the editor wrote.
    manager = nullptr;
    backend.reset();
    for (std::uint64_t seed : {1u, 2u}) {
        const player::Result result = player::PlayStage({.stage = kTest, .seed = seed, .moves = std::nullopt});
        EXPECT_TRUE(result.outcome == player::Outcome::Cleared || result.outcome == player::Outcome::Failed)
            << "seed " << seed << ": " << result.error;
        EXPECT_GT(result.movesPlayed, 0);
    }
}

TEST_F(EditorTest, TheWheelTurnsAWarpNumberWithCtrlAndABeltsOpenSideWithout) {
    ASSERT_NE(Open(kTest), nullptr);
    Select(PanelEntry(PanelType::Warp_In, 1));
    Click(12);
    EBoard* warp = Cell(12);
    HoldControl(true);
    struct Turn {
        float notches;
        int number;
    };
    // Up raises by one per notch, down lowers, never below 0; fractions add up to a notch.
    for (const Turn& t : {Turn{1, 1}, Turn{2, 3}, Turn{-1, 2}, Turn{-5, 0}, Turn{0.5f, 0}, Turn{0.5f, 1}}) {
        warp->EventWheel(t.notches);
        EXPECT_EQ(warp->PanelT_Value, t.number) << "after " << t.notches;
    }
    EXPECT_EQ(manager->CSD.panels[12].listinfo.back().value, 1);  // written at once

    // Without Ctrl the warp's number stays; a belt's Start turns its entry side, down to
    // the next (Left, Top, Right, Bottom), up to the previous; a Mid ignores the wheel.
    HoldControl(false);
    warp->EventWheel(1);
    EXPECT_EQ(warp->PanelT_Value, 1);
    Select(PanelEntry(PanelType::ConveyerBelt, 1));
    Drag({28, 29, 30});
    EBoard* start = Cell(28);
    ASSERT_EQ(start->m_ConveyerBeltInfo.Dir_In, ConveyerBeltDir::Left);
    start->EventWheel(-1);
    EXPECT_EQ(start->m_ConveyerBeltInfo.Dir_In, ConveyerBeltDir::Top);
    start->EventWheel(-2);
    EXPECT_EQ(start->m_ConveyerBeltInfo.Dir_In, ConveyerBeltDir::Bottom);
    start->EventWheel(1);
    EXPECT_EQ(start->m_ConveyerBeltInfo.Dir_In, ConveyerBeltDir::Right);
    EXPECT_EQ(BeltOf(manager->CSD, 28).Dir_In, ConveyerBeltDir::Right);
    Cell(30)->EventWheel(1);
    EXPECT_EQ(Cell(30)->m_ConveyerBeltInfo.Dir_Out, ConveyerBeltDir::Top);  // End: its exit side
    const ConveyerBeltInfo mid = Cell(29)->m_ConveyerBeltInfo;
    Cell(29)->EventWheel(1);
    EXPECT_EQ(Cell(29)->m_ConveyerBeltInfo, mid);
}

TEST_F(EditorTest, TheWheelReachesTheCellThePointerIsOver) {
    ASSERT_NE(Open(kTest), nullptr);
    Select(PanelEntry(PanelType::Warp_Out, 1));
    Click(13);
    HoldControl(true);
    backend->Wheel(CellObject(13), 1);
    backend->Step();
    EXPECT_EQ(Cell(13)->PanelT_Value, 1);
    // Once the pointer has moved on to another cell, the wheel leaves this one alone.
    backend->PointerMove(CellObject(14));
    backend->Step();
    backend->Wheel(CellObject(14), 1);
    backend->Step();
    EXPECT_EQ(Cell(13)->PanelT_Value, 1);
}

TEST_F(EditorTest, LeftCtrlChangesWhatARightClickWithAPieceLeaves) {
    ASSERT_NE(Open(kTest), nullptr);
    Select(ItemEntry(ItemType::Bomb, ColorType::RED));
    Click(20);
    EXPECT_EQ(manager->CSD.items[20], ItemType::Bomb);
    EXPECT_EQ(manager->CSD.colors[20], ColorType::RED);
    // Without Ctrl a random plain piece takes its place; with Ctrl the square is left empty.
    Click(20, MouseButton::Right);
    EXPECT_EQ(manager->CSD.items[20], ItemType::Normal);
    EXPECT_EQ(manager->CSD.colors[20], ColorType::Rnd);
    HoldControl(true);
    Click(20, MouseButton::Right);
    EXPECT_EQ(manager->CSD.items[20], ItemType::None);
    EXPECT_EQ(manager->CSD.colors[20], ColorType::None);
    EXPECT_FALSE(Cell(20)->HasPiece());
}

TEST_F(EditorTest, CakesAndTreesPlaceTheirPartsThatFitOnTheBoard) {
    ASSERT_NE(Open(kTest), nullptr);
    struct Case {
        int anchor;
        std::vector<int> placed;
    };
    for (const Case& c : {Case{8, {8, 17}}, Case{72, {72, 73}}, Case{80, {80}}, Case{60, {60, 61, 69, 70}}}) {
        SCOPED_TRACE("cake at " + std::to_string(c.anchor));
        for (int index = 0; index < 81; ++index) Cell(index)->DeletePanel(PanelEntry(PanelType::Cake_A, 1));
        Select(PanelEntry(PanelType::Cake_A, 2));
        Click(c.anchor);
        std::vector<int> cakes;
        for (int index = 0; index < 81; ++index) {
            const PanelComp* under = Cell(index)->LayerComp(PanelSort::Under);
            if (under != nullptr) {
                cakes.push_back(index);
                EXPECT_EQ(under->Defence, 2);
            }
        }
        EXPECT_EQ(cakes, c.placed);
    }
    // The parts are A, B, C, D in reading order, and a cake clears the piece of its cells.
    EXPECT_EQ(Kinds(manager->CSD, 61).back(), PanelType::Cake_B);
    EXPECT_EQ(Kinds(manager->CSD, 70).back(), PanelType::Cake_D);
    EXPECT_EQ(manager->CSD.items[70], ItemType::None);
}

TEST_F(EditorTest, SteleShapesThatLeaveTheBoardOrOverlapPlaceNothing) {
    ASSERT_NE(Open(kTest), nullptr);
    Select(PanelEntry(PanelType::Stele, 4));  // three wide, two high
    Click(16);                                 // column 7
    for (int index = 0; index < 81; ++index) EXPECT_EQ(Cell(index)->LayerComp(PanelSort::Bottom), nullptr);
    Click(37);  // columns 1-3, rows 4-5
    for (int index : {37, 38, 39, 46, 47, 48}) {
        EXPECT_EQ(Kinds(manager->CSD, index)[1], PanelType::Stele) << index;
        EXPECT_EQ(manager->CSD.panels[static_cast<std::size_t>(index)].listinfo[1].value, 37) << index;
    }
    Select(PanelEntry(PanelType::Stele, 1));
    Click(36);  // 36 and 37: 37 has a stele
    EXPECT_EQ(Cell(36)->LayerComp(PanelSort::Bottom), nullptr);
    // The information panel counts each stele cell.
    EXPECT_EQ(manager->TextInfoText(), "Stele\n<color=yellow>6</color>\n");
    EXPECT_EQ(manager->TextInfo->text(), "Stele\n");
    EXPECT_EQ(manager->TextInfoCount->text(), "6\n");
}

TEST_F(EditorTest, LayerRulesForHolesCagesAndCreators) {
    ASSERT_NE(Open(kTest), nullptr);
    // Right click with the ground entry: the square becomes a hole.
    Select(DropEntry(DROP_DIR::R));
    Click(40);
    Select(PanelEntry(PanelType::Default_Full, -1));
    Click(40, MouseButton::Right);
    EXPECT_EQ(Kinds(manager->CSD, 40), std::vector<PanelType>{PanelType::Default_Empty});
    EXPECT_EQ(manager->CSD.items[40], ItemType::None);
    EXPECT_EQ(manager->CSD.DropDirs[40], std::vector<DROP_DIR>{DROP_DIR::U});
    // A cage keeps the piece; a creator takes it and every layer but the ground.
    Select(PanelEntry(PanelType::Wafer_floor, 1));
    Click(41);
    Select(PanelEntry(PanelType::Ice_Cage, 1));
    Click(41);
    EXPECT_EQ(Kinds(manager->CSD, 41), (std::vector<PanelType>{PanelType::Default_Full, PanelType::Wafer_floor, PanelType::Ice_Cage}));
    EXPECT_NE(manager->CSD.items[41], ItemType::None);
    Select(PanelEntry(PanelType::Creator_Food, 1));
    Click(41);
    EXPECT_EQ(Kinds(manager->CSD, 41), (std::vector<PanelType>{PanelType::Default_Full, PanelType::Creator_Food}));
    EXPECT_EQ(manager->CSD.items[41], ItemType::None);
}

TEST_F(EditorTest, ADragWithTheMiddleButtonPaintsLikeTheLastButton) {
    ASSERT_NE(Open(kTest), nullptr);
    Select(PanelEntry(PanelType::Jam, -1));
    Click(19);  // the last press was a left one
    Drag({21, 22}, MouseButton::Middle);
    EXPECT_EQ(Cell(21)->LayerComp(PanelSort::Floor), nullptr);
    ASSERT_NE(Cell(22)->LayerComp(PanelSort::Floor), nullptr);
    EXPECT_EQ(Cell(22)->LayerComp(PanelSort::Floor)->m_PanelType, PanelType::Jam);
}

TEST_F(EditorTest, TheGridIsNamedAndPlacedInIndexOrder) {
    ASSERT_NE(Open(kTest), nullptr);
    EXPECT_EQ(manager->GetEBoard(81), nullptr);
    EXPECT_EQ(manager->GetEBoard(-1), nullptr);
    EXPECT_EQ(Cell(0)->name(), "EBoard_1");
    EXPECT_EQ(Cell(80)->name(), "EBoard_81");
    EXPECT_EQ(Cell(0)->transform()->localPosition, engine::Vector3(0, 0, 0));
    EXPECT_EQ(Cell(80)->transform()->localPosition, engine::Vector3(640, -640, 0));
    EXPECT_EQ(Cell(37)->X, 1);
    EXPECT_EQ(Cell(37)->Y, 4);
}

TEST_F(EditorTest, UpsideDownTwiceGivesTheStageBackAndOnceKeepsItWhole) {
    // A stage with steles, cakes and a belt.
    ASSERT_NE(Open(kTest), nullptr);
    Select(PanelEntry(PanelType::Stele, 5));
    Click(10);
    Select(PanelEntry(PanelType::Cake_A, 1));
    Click(14);
    Select(PanelEntry(PanelType::ConveyerBelt, 1));
    Drag({55, 56, 65});
    const Stage before = manager->CSD;
    backend->KeyPress(engine::KeyCode::O);
    backend->Step();
    EXPECT_TRUE(StageCheck::Check(manager->CSD, StageCheck::Scope::Shape).Ok())
        << StageCheck::Check(manager->CSD, StageCheck::Scope::Shape).Text();
    // Rows 1 and 2 went to rows 7 and 6: the cake's top left is now on row 6, the stele's
    // (rows 1 to 3) on row 5.
    EXPECT_EQ(Kinds(manager->CSD, 59).back(), PanelType::Cake_A);
    EXPECT_EQ(Kinds(manager->CSD, 68).back(), PanelType::Cake_C);
    EXPECT_EQ(manager->CSD.panels[64].listinfo[1].value, 46);
    manager->ReverseEBoard();
    EXPECT_EQ(manager->CSD.panels, before.panels);
    EXPECT_EQ(manager->CSD.items, before.items);
    EXPECT_EQ(manager->CSD.DropDirs, before.DropDirs);
}
