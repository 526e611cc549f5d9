// Steles under their covers, ice cream and the ice-cream step, rings catching a piece of
// their colour, and magic-colour floors with the magic-colour step.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "effects/EffectManager.h"
#include "match/IceCreamStep.h"
#include "match/MagicColorStep.h"
#include "match/move_fixture.h"
#include "pieces/IceCreamPanel.h"
#include "pieces/MagicColorPanel.h"
#include "pieces/RingPanel.h"
#include "pieces/StelePanel.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/SpriteAnimation.h"
#include "shell/stage/SoundManager.h"
#include "support/Belts.h"

using namespace matchtest;

namespace {

// Plays small boards with obstacle panels on them and checks what is left after hits and match
// steps. A test builds a stage, hits panels or enters a step by hand, then advances the simulated
// backend where an animation has to finish. Results are read from the cells and from recorded
// sounds, effects and goal reports. Those recordings add up within a test, so a test that replays
// a board in a loop has to clear them or count with the earlier rounds in mind.
CellSpec Block(PanelType type, int defence) { return {ItemType::None, ColorType::None, {Layer(type, defence)}, true}; }

class ObstaclePanelTest : public MoveTest {
protected:
    // Only the kind is compared, so reports of any amount count as one each.
    int Reports(MissionKind kind) const {
        return static_cast<int>(std::count_if(recorded::GoalReports().begin(), recorded::GoalReports().end(),
                                              [kind](const MissionManager::Report& r) { return r.kind == kind; }));
    }
    // The clips are held in one local vector so that both iterators come from the same container.
    int Played(const std::string& clip) const {
        const std::vector<std::string> clips = recorded::EffectClips();
        return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
    }
    // The cast is unchecked and relies on the step registered under this key being an
    // IceCreamStep. It is looked up on each call, so no reference is kept across a replayed board.
    IceCreamStep& IceCream() { return static_cast<IceCreamStep&>(*scene->match->m_DicStep[StepType::IceCream]); }
    // The ice-cream step as a settled move reaches it.
    void RunIceCreamStep() {
        // The flag is static and has to be set before SetStep. Callers read the outcome straight
        // after this helper without advancing a frame, so the growth itself must happen inside
        // SetStep.
        BaseStep::isItemStep = true;
        scene->match->SetStep(StepType::IceCream);
    }
    // Both intervals are 1, so growth is due the first time the step runs. The mission entry is
    // needed because the growth test reads how the remaining ice-cream goal changes.
    Stage IceCreamStage(const std::vector<std::string>& rows, const Legend& legend) {
        Stage s = PlayStage(rows, legend);
        s.IceCream_Interval = 1;
        s.IceCreamCreator_Interval = 1;
        s.isIceCreamMission = true;
        s.missionInfo.push_back({MissionType::IceCream, MissionKind::IceCream, 0});
        return s;
    }
};

}  // namespace

TEST_F(ObstaclePanelTest, ASteleIsRevealedOnlyWhenTheLastCoverOverItBreaks) {
    // Both letters carry the same layers: a stele with defence 3 and value 10 under a cover with
    // defence 2. Together they fill a 2 by 2 square.
    const Legend legend = {{'a', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::Stele, 3, 10), Layer(PanelType::Stele_Hide, 2)})},
                           {'b', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::Stele, 3, 10), Layer(PanelType::Stele_Hide, 2)})}};
    Play({"RRRR", "RabR", "RbbR", "RRRR"}, false, legend);
    auto* stele = dynamic_cast<StelePanel*>(Cell(1, 1)->GetPanel(PanelType::Stele));
    ASSERT_NE(stele, nullptr);
    ASSERT_EQ(stele->m_ListSteleBoard.size(), 4u);
    // One stele panel is shared by its four cells, so looking it up from any of them must give the
    // same object.
    for (const auto& [x, y] : {std::pair{2, 1}, std::pair{1, 2}, std::pair{2, 2}}) EXPECT_EQ(Cell(x, y)->GetPanel(PanelType::Stele), stele);
    EXPECT_EQ(stele->m_SpriteRender->transform()->localPosition, StelePanel::GetCorrectPos(3));
    const std::pair<int, int> covers[] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}};
    int broken = 0;
    for (const auto& [x, y] : covers) {
        // A cover has defence 2 and takes two hits. The 0.3 s after each hit lets its break finish
        // before the next one lands, giving eight hits over the four covers.
        for (int layer = 0; layer < 2; ++layer) {
            Cell(x, y)->PanelBrust(nullptr);
            backend->StepSeconds(0.3f);
        }
        ++broken;
        // After one, two or three broken covers the stele must still be there and unreported. The
        // fourth is checked after the loop, when it should be gone.
        if (broken < 4) {
            EXPECT_EQ(Cell(1, 1)->GetPanel(PanelType::Stele), stele) << broken;
            EXPECT_EQ(Reports(MissionKind::Stele), 0);
        }
    }
    for (const auto& [x, y] : covers) EXPECT_TRUE(Cell(x, y)->m_ListPanel.empty()) << x << "," << y;
    EXPECT_EQ(Reports(MissionKind::Stele), 1);
    EXPECT_EQ(Played("slate_find"), 1);
    EXPECT_GE(recorded::HudCalls("GetMissionItemAnim_Stele"), 1);
    // The reveal's score comes with the stele's own value.
    const auto& reports = recorded::GoalReports();
    // The pointer is read after the stele has left its cells, so this depends on the panel object
    // outliving its removal from the board.
    EXPECT_NE(std::find_if(reports.begin(), reports.end(),
                           [&](const MissionManager::Report& r) { return r.kind == MissionKind::Score && r.amount == stele->DestoryScore; }),
              reports.end());
}

TEST_F(ObstaclePanelTest, IceCreamDoesNotGrowOnAMoveThatHitItAndThenRestartsItsCount) {
    Play(IceCreamStage({"IIR"}, {{'I', Block(PanelType::IceCream_Block, 2)}}), false);
    EXPECT_EQ(IceCreamPanel::m_Count, 2);
    // A count of 5 is well past the stage's interval of 1, so the count cannot be what holds
    // growth back here; the hit flag has to be.
    IceCream().IceCream_Interval = 5;
    Cell(0, 0)->PanelBrust(nullptr);
    Cell(1, 0)->PanelBrust(nullptr);
    EXPECT_TRUE(IceCreamPanel::m_IceCreamBrust);
    backend->StepSeconds(0.3f);
    RunIceCreamStep();
    // The step consumes the static flag. If it stayed set, the hit on this move would also hold
    // back growth on later ones.
    EXPECT_FALSE(IceCreamPanel::m_IceCreamBrust);
    EXPECT_EQ(IceCream().IceCream_Interval, 0);
    EXPECT_EQ(Cell(2, 0)->GetPanel(PanelType::IceCream_Block), nullptr);
    EXPECT_EQ(Played("icecream_grows"), 0);
}

TEST_F(ObstaclePanelTest, IceCreamGrowsOntoAPlainPieceWithTheDefenceOfItsSource) {
    struct Case {
        const char* name;
        CellSpec source;
        CellSpec target;
        int grownDefence;  // 0: nothing grows
    };
    // The first two rows grow and show that the new block copies its source's defence, 2 or 1. The
    // others change one condition each: a special piece, a caged target, a belt under the target,
    // or a cage over the source.
    const std::vector<Case> cases = {
        {"from a block", Block(PanelType::IceCream_Block, 2), Piece(ItemType::Normal, ColorType::RED), 2},
        {"from a creator", Block(PanelType::IceCream_Creator, 1), Piece(ItemType::Normal, ColorType::RED), 1},
        {"not onto a line piece", Block(PanelType::IceCream_Block, 2), Piece(ItemType::Line_X, ColorType::RED), 0},
        {"not into a cage", Block(PanelType::IceCream_Block, 2),
         Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::Lolly_Cage, 1)}), 0},
        {"not onto a belt", Block(PanelType::IceCream_Block, 2),
         Piece(ItemType::Normal, ColorType::RED,
               {BeltLayer(ConveyerBeltType::Mid, ConveyerBeltDir::Left, ConveyerBeltDir::Right, 0)}), 0},
        {"not from a caged block", {ItemType::None, ColorType::None, {Layer(PanelType::IceCream_Block, 2), Layer(PanelType::Ice_Cage, 1)}, true},
         Piece(ItemType::Normal, ColorType::RED), 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        engine::Log::Capture quiet;
        // The board is two cells wide, so the target is the source's only neighbour and growth has
        // nowhere else to go.
        Play(IceCreamStage({"st"}, {{'s', k.source}, {'t', k.target}}), false);
        backend->Step();  // a frame of its own: a clip sounds at most once a frame
        // Drops the clips of earlier rows, so the counts below belong to this row's step alone.
        engine::Recorder<SoundManager::Played>::Clear();
        const int goal = scene->mission->GetMissionLeftCnt(MissionType::IceCream, MissionKind::IceCream);
        RunIceCreamStep();
        const Panel* grown = Cell(1, 0)->GetPanel(PanelType::IceCream_Block);
        if (k.grownDefence == 0) {
            EXPECT_EQ(grown, nullptr);
            EXPECT_EQ(Played("icecream_grows"), 0);
            continue;
        }
        ASSERT_NE(grown, nullptr);
        EXPECT_EQ(grown->Defence, k.grownDefence);
        EXPECT_FALSE(Cell(1, 0)->IsItemExist());
        // Grown ice cream adds to what the player must clear, by its defence and not by one per
        // block: a grown block of defence 2 raises the remaining goal by 2.
        EXPECT_EQ(scene->mission->GetMissionLeftCnt(MissionType::IceCream, MissionKind::IceCream), goal + k.grownDefence);
        EXPECT_EQ(Played("icecream_grows"), 1);
        EXPECT_EQ(IceCream().IceCream_Interval, 0);
    }
}

TEST_F(ObstaclePanelTest, ASourceWithoutDefenceGrowsABreakableBlock) {
    Play(IceCreamStage({"sR"}, {{'s', Block(PanelType::IceCream_Block, 1)}}), false);
    // The panel is built with defence 1 and zeroed afterwards, which gives the step a source with
    // nothing to copy. The new block then falls back to defence 1, and an error is logged.
    Cell(0, 0)->m_ListPanel.back()->Defence = 0;
    engine::Log::Capture cap;
    RunIceCreamStep();
    EXPECT_TRUE(cap.Contains("defence가 0인", engine::LogLevel::Error));
    const Panel* grown = Cell(1, 0)->GetPanel(PanelType::IceCream_Block);
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(grown->Defence, 1);
}

TEST_F(ObstaclePanelTest, ARingCatchesAPlainPieceOfItsColourAndMakesALinePiece) {
    // Blue matches the ring and must be caught; yellow runs the same setup and must leave both
    // ring and piece as they were.
    for (const ColorType above : {ColorType::BLUE, ColorType::YELLOW}) {
        SCOPED_TRACE(static_cast<int>(above));
        Stage stage = PlayStage({"a", "r"}, {{'a', Piece(ItemType::Normal, above)}, {'r', Block(PanelType::Ring, 7)}});
        stage.appearColor.fill(false);
        // The array is indexed by colour number minus one. With blue as the only colour allowed,
        // the ring's random pick has a single possible result.
        stage.appearColor[static_cast<std::size_t>(ColorType::BLUE) - 1] = true;
        Play(stage, false);
        auto* ring = Cell(0, 1)->GetPanel<RingPanel>();
        ASSERT_NE(ring, nullptr);
        // A ring of a random colour takes a colour in play.
        EXPECT_EQ(ring->m_Color, ColorType::BLUE);
        ASSERT_NE(ring->SpriteAnim1, nullptr);
        EXPECT_EQ(ring->SpriteAnim1->frames.front(), "ring_spark_4_1");
        scene->match->m_DicStep[StepType::Matching]->CheckRing();
        // For the yellow piece nothing starts, so the wait can end at once. For the blue one it
        // lasts until the burst and the drop are both over, within 2 s.
        ASSERT_TRUE(backend->RunUntil([&] { return !Cell(0, 1)->m_ItemBrusting && !Cell(0, 1)->m_DropAnim; }, 2.0f));
        if (above != ColorType::BLUE) {
            EXPECT_EQ(Cell(0, 1)->GetPanel<RingPanel>(), ring);
            EXPECT_EQ(PieceAt(0, 0)->m_Color, above);
            continue;
        }
        EXPECT_EQ(Cell(0, 1)->GetPanel<RingPanel>(), nullptr);
        // A caught ring has to leave the shared ring list and clear the cell's flag as well as the
        // cell's own panels.
        EXPECT_TRUE(Board::m_ListRingPanel.empty());
        EXPECT_FALSE(Cell(0, 1)->m_IsRingBoard);
        ASSERT_NE(PieceAt(0, 1), nullptr);
        // Either direction is accepted, since the test does not fix which line piece is made.
        EXPECT_TRUE(PieceAt(0, 1)->m_ItemType == ItemType::Line_X || PieceAt(0, 1)->m_ItemType == ItemType::Line_Y);
        EXPECT_EQ(PieceAt(0, 1)->m_Color, ColorType::BLUE);
        EXPECT_EQ(PieceAt(0, 0), nullptr);
        // The new line piece is marked so that matching looks at its cell again.
        EXPECT_TRUE(Cell(0, 1)->m_MatchingCheck);
        EXPECT_EQ(Played("tm"), 1);
    }
}

TEST_F(ObstaclePanelTest, MagicColourFloorsRecolourTheirPiecesOnceAMove) {
    Stage stage = PlayStage({"mGm", "RYB"}, {{'m', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::MagicColor)})}});
    stage.appearColor.fill(false);
    // Green is on the board but not among the allowed colours, which lets the test tell a pick
    // from the stage's colours from a pick among colours in sight.
    for (ColorType c : {ColorType::RED, ColorType::YELLOW, ColorType::BLUE}) stage.appearColor[static_cast<std::size_t>(c) - 1] = true;
    Play(stage, false);
    auto* floor = Cell(0, 0)->GetPanel<MagicColorPanel>();
    ASSERT_NE(floor, nullptr);
    ASSERT_NE(floor->pointSprite, nullptr);
    // Turning the pointer off puts it upright at once.
    floor->SetIsRotate(true);
    backend->Step(3);
    EXPECT_NE(floor->pointSprite->transform()->localEulerAngles.z, 0.0f);
    // A known tilt makes the reset visible whatever angle the three frames had reached.
    floor->pointSprite->transform()->localEulerAngles.z = 37.0f;
    floor->SetIsRotate(false);
    EXPECT_EQ(floor->pointSprite->transform()->localEulerAngles.z, 0.0f);

    BaseStep::isItemStep = true;
    scene->match->SetStep(StepType::MagicColor);
    auto& step = static_cast<MagicColorStep&>(*scene->match->m_DicStep[StepType::MagicColor]);
    // One animation is counted for each of the two floors, at x 0 and 2.
    EXPECT_EQ(step.AnimCnt, 2);
    EXPECT_TRUE(floor->IsRotate());
    EXPECT_EQ(recorded::EffectCount("MagicColorEffect"), 2);
    ASSERT_TRUE(backend->RunUntil([&] { return scene->match->m_StepType != StepType::MagicColor; }, 2.0f));
    for (int x : {0, 2}) {
        // Red is the colour the pieces started with, so keeping it would mean no change. Green is
        // not allowed on this stage.
        EXPECT_NE(PieceAt(x, 0)->m_Color, ColorType::RED);
        EXPECT_NE(PieceAt(x, 0)->m_Color, ColorType::GREEN);
        // The change animates the piece's scale, which must be back at exactly one when the step
        // is over.
        EXPECT_EQ(PieceAt(x, 0)->transform()->localScale, engine::Vector3::one());
    }
    EXPECT_FALSE(floor->IsRotate());
    EXPECT_EQ(Played("mcolor"), 1);  // one clip a frame: both change in the same frame
}
