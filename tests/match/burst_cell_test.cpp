// A cell's bursts and their completions: the floating score, layer hits and their timing,
// neighbour bursts, the queued special piece, the mystery outcome, takes and jam spreading.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "move_fixture.h"
#include "pieces/JamPanel.h"
#include "pieces/LineYItem.h"
#include "pieces/Panel.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "shell/stage/UI_ThreeMatch.h"

using namespace matchtest;

namespace {

// A layer that takes hits as the breakable kinds do: each hit lowers Defence by one and is
// reported at once as a counted hit.
class CountingPanel : public Panel {
public:
    // Counts calls to Brust, while missions counts goal reports. They are kept apart because a hit
    // registers at once and its report comes later, once the cell's own completion has run.
    int hits = 0;
    int missions = 0;
    // Completes inside the call, so the cell gets its answer before Brust returns. Defence is
    // lowered before complete runs, so whatever reads it from there sees the strength left after
    // this hit: a layer of 2 reports with 1.
    void Brust(Board* arroundRoot, Complete complete) override {
        ++hits;
        lastRoot = arroundRoot;
        Defence -= 1;
        SetSprite(Defence);
        complete(true, this);
    }
    void MissionApply() override { ++missions; }
    // The cell whose burst caused the latest hit; it stays null for hits made through
    // PanelBrust(nullptr).
    Board* lastRoot = nullptr;
};

constexpr int kFloorScore = 100;

class BurstTest : public MoveTest {
protected:
    // Puts a counting layer of that kind on top of the cell's stack.
    CountingPanel* AddLayer(Board* cell, PanelType type, int defence, bool aroundBrust = false) {
        // The score, the neighbour flag and Init all come before the layer joins m_ListPanel, so
        // the cell never holds a half-prepared layer. The back of that list is the top of the
        // stack.
        auto* layer = engine::GameObject::Create("CountingPanel", cell->gameObject())->AddComponent<CountingPanel>();
        layer->DestoryScore = kFloorScore;
        layer->ArountBrust = aroundBrust;
        layer->Init(cell, type, defence, 0, "");
        cell->m_ListPanel.emplace_back(layer);
        return layer;
    }
    // Compares addresses only and never reads through the pointer, so it can be asked about a
    // layer that has already left the cell.
    bool HasLayer(const Board* cell, const Panel* layer) const {
        for (const auto& p : cell->m_ListPanel) {
            if (p.get() == layer) return true;
        }
        return false;
    }
    const std::deque<UI_ThreeMatch::ScoreTextCall>& Scores() const { return recorded::ScoreTexts(); }
};

}  // namespace

TEST_F(BurstTest, PieceAndTheFloorItBreaksShowOneScoreInThePieceColour) {
    Play({"G"}, false);
    Board* cell = Cell(0, 0);
    CountingPanel* floor = AddLayer(cell, PanelType::Wafer_floor, 1);
    // Read before the burst, because the cell no longer has a piece once it settles.
    const int pieceScore = PieceAt(0, 0)->DestoryScore;
    cell->Brust(false, 0.0f, false, true, ItemType::None);
    EXPECT_TRUE(cell->m_ItemBrusting);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(Scores().size(), 1u);
    // One entry holds the sum: the piece's own score plus the layer's 100. Two separate texts
    // would already fail the size check above.
    EXPECT_EQ(Scores()[0].score, pieceScore + kFloorScore);
    EXPECT_EQ(Scores()[0].color, ColorType::GREEN);
    EXPECT_EQ(floor->missions, 1);
    EXPECT_FALSE(HasLayer(cell, floor));
    EXPECT_EQ(PieceAt(0, 0), nullptr);
    EXPECT_EQ(recorded::EffectCount("PieceEffect"), 1);
}

TEST_F(BurstTest, TwoHitLayerTakesTwoHitsTheSecondAfterTheFirstHasCleared) {
    Play({"."}, false);
    Board* cell = Cell(0, 0);
    CountingPanel* layer = AddLayer(cell, PanelType::Bread_Block, 2);
    cell->Brust(false, 0.0f, false, false, ItemType::None);  // no piece: a direct hit
    EXPECT_EQ(layer->hits, 1);
    EXPECT_TRUE(cell->m_PanelBrusting);
    cell->PanelBrust(nullptr);  // refused while the first hit is in its first phase
    EXPECT_EQ(layer->hits, 1);
    // The two checks split one hit into its phases. By 0.16 s the cell accepts hits again but
    // still counts one as unfinished; by 0.28 s in total the count is back to 0 and the goal has
    // been told.
    backend->StepSeconds(0.16f);
    EXPECT_FALSE(cell->m_PanelBrusting);
    EXPECT_EQ(cell->m_PanelBrusting_Ctn, 1);
    backend->StepSeconds(0.12f);
    // The counted hit reports to the goals and leaves the layer standing.
    EXPECT_EQ(layer->missions, 1);
    EXPECT_TRUE(HasLayer(cell, layer));
    EXPECT_EQ(cell->m_PanelBrusting_Ctn, 0);
    // This hit is accepted because the first phase is over. Defence goes from 1 to 0, and a layer
    // at 0 is removed when the hit completes.
    cell->PanelBrust(nullptr);
    EXPECT_EQ(layer->hits, 2);
    EXPECT_EQ(layer->Defence, 0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(layer->missions, 2);
    EXPECT_FALSE(HasLayer(cell, layer));
}

TEST_F(BurstTest, BusyCellHitsItsTopLayerAndLeavesThePiece) {
    Play({"R"}, false);
    Board* cell = Cell(0, 0);
    CountingPanel* floor = AddLayer(cell, PanelType::Wafer_floor, 3);
    // Set by hand to imitate a burst in progress, so the Brust below meets a busy cell. With a
    // strength of 3 the layer survives the hit.
    cell->m_ItemBrusting = true;
    cell->Brust(false, 0.0f, false, true, ItemType::None);
    EXPECT_EQ(floor->hits, 1);
    EXPECT_NE(PieceAt(0, 0), nullptr);
    EXPECT_EQ(recorded::EffectCount("PieceEffect"), 0);
    cell->m_ItemBrusting = false;
}

TEST_F(BurstTest, DelayOfAnAreaBurstLeavesTheCellFreeUntilItsTurn) {
    Play({"RB"}, false);
    Board* plain = Cell(0, 0);
    Board* area = Cell(1, 0);
    // A plain burst claims its cell at once even though its effect waits 0.1 s. The area burst
    // beside it must not, so that the cell stays usable during its 0.5 s.
    plain->Brust(false, 0.1f, false, true, ItemType::None);
    area->Brust(true, 0.5f, false, false, ItemType::Bomb);
    EXPECT_TRUE(plain->m_ItemBrusting);
    EXPECT_FALSE(area->m_ItemBrusting);
    EXPECT_EQ(recorded::EffectCount("PieceEffect"), 0);
    backend->StepSeconds(0.12f);
    EXPECT_EQ(recorded::EffectCount("PieceEffect"), 1);
    EXPECT_FALSE(area->m_ItemBrusting);
    // Brings the total to 0.52 s, just past the area burst's delay of 0.5 s.
    backend->StepSeconds(0.4f);
    EXPECT_TRUE(area->m_ItemBrusting);
    // A typed blast also plays the line-blast effect on the plain piece it hits.
    EXPECT_EQ(recorded::EffectCount("LineBombEffect"), 1);
    ASSERT_TRUE(Settle());
}

TEST_F(BurstTest, HitPassesOverJamToTheCageAndJamAloneTakesNoHit) {
    Play({"RG"}, false);
    Board* caged = Cell(0, 0);
    CountingPanel* cage = AddLayer(caged, PanelType::Ice_Cage, 1);
    caged->GenPanel(PanelType::Jam, -1, 0, "");
    ASSERT_NE(caged->GetPanel<JamPanel>(), nullptr);
    caged->PanelBrust(nullptr);
    EXPECT_EQ(cage->hits, 1);

    Board* jammed = Cell(1, 0);
    jammed->GenPanel(PanelType::Jam, -1, 0, "");
    jammed->PanelBrust(nullptr);
    EXPECT_FALSE(jammed->m_PanelBrusting);
    // A zero count shows that no hit was even begun, so nothing is left pending that could hold
    // the cell up.
    EXPECT_EQ(jammed->m_PanelBrusting_Ctn, 0);
    ASSERT_TRUE(Settle());
}

TEST_F(BurstTest, PieceThatBreaksFromNeighboursShieldsItsFloorButNotItsCage) {
    Play({"RG"}, false);
    Board* onFloor = Cell(0, 0);
    Board* inCage = Cell(1, 0);
    // Both pieces get the same flag and both cells the same direct hit, so the kind of layer alone
    // decides the different results.
    PieceAt(0, 0)->ArountBrust = true;
    PieceAt(1, 0)->ArountBrust = true;
    CountingPanel* floor = AddLayer(onFloor, PanelType::Wafer_floor, 1);
    CountingPanel* cage = AddLayer(inCage, PanelType::Ice_Cage, 1);
    onFloor->PanelBrust(nullptr);
    inCage->PanelBrust(nullptr);
    EXPECT_EQ(floor->hits, 0);
    EXPECT_EQ(cage->hits, 1);
    ASSERT_TRUE(Settle());
}

TEST_F(BurstTest, NeighbourBurstBreaksReactivePiecesAndHitsReactiveLayers) {
    // The corner (0,0) bursts: of its two neighbours, (1,0) holds a piece that breaks from
    // bursts next to it, (0,1) a layer that takes hits from them; (1,1) is no neighbour.
    Play({"RG", "BY"}, false);
    PieceAt(1, 0)->ArountBrust = true;
    // Flagged as well, so that this piece staying whole is due to its diagonal position and not to
    // a missing flag.
    PieceAt(1, 1)->ArountBrust = true;
    CountingPanel* reactive = AddLayer(Cell(0, 1), PanelType::Wafer_floor, 2, true);
    Cell(0, 0)->Brust(false, 0.0f, false, true, ItemType::None);
    EXPECT_TRUE(Cell(1, 0)->m_ItemBrusting);
    EXPECT_EQ(reactive->hits, 1);
    EXPECT_EQ(reactive->lastRoot, Cell(0, 0));
    EXPECT_FALSE(Cell(1, 1)->m_ItemBrusting);
    ASSERT_TRUE(Settle());
    // The top row is gone: R burst itself and G reacted to it. B keeps its place because its layer
    // took the hit, going from 2 to 1.
    EXPECT_EQ(Picture(2, 2), (std::vector<std::string>{"..", "BY"}));
}

TEST_F(BurstTest, QueuedPieceTakesTheCellAndOnlyAColouredOneMarksItForChecking) {
    Play({"RG"}, false);
    Cell(0, 0)->m_NextItemType = ItemType::Line_X;
    Cell(1, 0)->m_NextItemType = ItemType::Rainbow;
    // Keep the step machine out: nothing else should clear the marks.
    scene->match->SetStep(StepType::Matching);
    scene->match->SpecialEffect = true;
    Cell(0, 0)->Brust(false, 0.0f, false, true, ItemType::None);
    Cell(1, 0)->Brust(false, 0.0f, false, true, ItemType::None);
    backend->StepSeconds(0.3f);
    EXPECT_EQ(Letter(Cell(0, 0)), 'x');
    // The line piece takes over the red of the piece it replaces.
    EXPECT_EQ(PieceAt(0, 0)->m_Color, ColorType::RED);
    EXPECT_EQ(Letter(Cell(1, 0)), 'w');
    EXPECT_TRUE(Cell(0, 0)->m_MatchingCheck);
    EXPECT_FALSE(Cell(1, 0)->m_MatchingCheck);
    EXPECT_EQ(Cell(0, 0)->m_NextItemType, ItemType::None);
    EXPECT_FALSE(Cell(0, 0)->m_ItemBrusting);
    scene->match->SpecialEffect = false;
}

namespace {
// A kind without a burst of its own.
class KindWithoutOwnBurst : public Item {};

// A line piece that notes when it is burst.
class NotedLine : public LineYItem {
public:
    void Brust(Complete complete, ItemType type) override {
        // Notes the engine's time and completes at once, without calling the base burst, so this
        // piece plays no PieceEffect of its own.
        burstAt = engine::Time::time();
        complete();
    }
    // Negative means not burst yet.
    float burstAt = -1.0f;
};

template <class T>
T* PutPiece(Board* cell, ItemType type, ColorType color, engine::GameObject* parent) {
    // The old piece has to go first: m_Item is overwritten below, and the cell would lose track of
    // it.
    cell->ItemDestroy();
    auto* piece = engine::GameObject::Create("TestPiece", parent)->AddComponent<T>();
    piece->m_ItemType = type;
    piece->m_Color = color;
    piece->m_Board = cell;
    piece->transform()->SetPosition(cell->GetBoardPos());
    cell->m_Item = piece;
    return piece;
}
}  // namespace

TEST_F(BurstTest, KindWithoutItsOwnBurstBurstsAsAPlainPiece) {
    Play({"R"}, false);
    PutPiece<KindWithoutOwnBurst>(Cell(0, 0), ItemType::Key, ColorType::YELLOW, scene->field);
    Cell(0, 0)->Brust(false, 0.0f, true, false, ItemType::None);
    EXPECT_EQ(recorded::EffectCount("PieceEffect"), 1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(PieceAt(0, 0), nullptr);
    const std::vector<std::string> clips = recorded::EffectClips();
    EXPECT_NE(std::find(clips.begin(), clips.end(), "combo1"), clips.end());
}

TEST_F(BurstTest, MatchBurstBurstsOnlyMarkedCellsAndLinePiecesALittleLater) {
    Play({"RGB"}, false);
    NotedLine* line = PutPiece<NotedLine>(Cell(1, 0), ItemType::Line_Y, ColorType::GREEN, scene->field);
    std::vector<Board*> row = {Cell(0, 0), Cell(1, 0), Cell(2, 0)};
    // No cell is marked yet, so this call must leave the whole row alone.
    scene->match->MatchBrust(row);
    EXPECT_FALSE(Cell(0, 0)->m_ItemBrusting);
    Cell(0, 0)->m_isMatchBrust = true;
    Cell(1, 0)->m_isMatchBrust = true;
    const float start = engine::Time::time();
    scene->match->MatchBrust(row);
    // The mark is used up by the call, so a later pass over the same row does not burst the cell
    // again.
    EXPECT_FALSE(Cell(0, 0)->m_isMatchBrust);
    EXPECT_TRUE(Cell(0, 0)->m_ItemBrusting);
    EXPECT_TRUE(Cell(1, 0)->m_ItemBrusting);
    EXPECT_FALSE(Cell(2, 0)->m_ItemBrusting);
    // This single effect comes from (0,0). The line's cell is already claimed, but its piece has
    // not burst at this point.
    EXPECT_EQ(recorded::EffectCount("PieceEffect"), 1);
    EXPECT_LT(line->burstAt, 0.0f);
    ASSERT_TRUE(Settle());
    // The tolerance allows for the delay ending on a frame boundary rather than at exactly 0.1 s.
    EXPECT_NEAR(line->burstAt - start, 0.1f, 0.02f);
}

TEST_F(BurstTest, TakeOfABusyCellDoesNothing) {
    Play({"R"}, false);
    Cell(0, 0)->m_ItemBrusting = true;
    Cell(0, 0)->Take();
    EXPECT_NE(PieceAt(0, 0), nullptr);
    Cell(0, 0)->m_ItemBrusting = false;
}

TEST_F(BurstTest, RunTouchingJamSpreadsJamOverTheWholeRun) {
    Play({"RRR", "GBG"}, false);
    Cell(0, 0)->GenPanel(PanelType::Jam, -1, 0, "");
    // The check starts from the middle of the run, not from the jammed cell, so the jam has to be
    // found through the run itself.
    Check({{1, 0}});
    ASSERT_TRUE(Settle());
    for (int x = 0; x < 3; ++x) {
        EXPECT_TRUE(Cell(x, 0)->m_IsJamBoard) << x;
        EXPECT_NE(Cell(x, 0)->GetPanel(PanelType::Jam), nullptr) << x;
    }
    // This cell lies directly below the jammed one but outside the run; touching jam is not enough
    // to receive it.
    EXPECT_FALSE(Cell(0, 1)->m_IsJamBoard);
}

TEST_F(BurstTest, JamCarryingShotAnswers) {
    Play({"R#"}, false);
    // The argument says whether the shot carries jam on arrival, the result whether it still does
    // afterwards. A shot without jam gains none and leaves none.
    EXPECT_FALSE(Cell(0, 0)->JamPanelCreateCountinue(false));
    EXPECT_FALSE(Cell(0, 0)->m_IsJamBoard);
    // A hole never counts for goals: the shot keeps its jam and the hole gets none.
    EXPECT_TRUE(Cell(1, 0)->JamPanelCreateCountinue(true));
    EXPECT_FALSE(Cell(1, 0)->m_IsJamBoard);
    EXPECT_TRUE(Cell(0, 0)->JamPanelCreateCountinue(true));
    EXPECT_TRUE(Cell(0, 0)->m_IsJamBoard);
}

namespace {
// A piece whose goal report fails.
class FailingReportItem : public Item {
public:
    void MissionApply() override { throw std::runtime_error("report failed"); }
};
}  // namespace

TEST_F(BurstTest, FailedGoalReportIsLoggedAndTheCellStillCompletes) {
    Play({"R"}, false);
    Board* cell = Cell(0, 0);
    cell->ItemDestroy();
    auto* piece = engine::GameObject::Create("Failing", scene->field)->AddComponent<FailingReportItem>();
    piece->m_ItemType = ItemType::Normal;
    piece->m_Color = ColorType::RED;
    piece->m_Board = cell;
    cell->m_Item = piece;
    // Must exist before the burst, so that the errors logged while the cell completes are
    // captured.
    engine::Log::Capture log;
    cell->Brust(false, 0.0f, false, false, ItemType::None);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(log.Contains("머지??0:0", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("andjt", engine::LogLevel::Error));
    // The exception must not cut the completion short: a flag left set would keep the cell busy
    // for good.
    EXPECT_FALSE(cell->m_ItemBrusting);
    EXPECT_EQ(PieceAt(0, 0), nullptr);
}

TEST_F(BurstTest, FoodOnItsExitLeavesTheBoardWithItsScore) {
    const Legend food = {{'f', Piece(ItemType::Misson_Food1, ColorType::None, {Layer(PanelType::FoodArrive)})}};
    Play({"fRG"}, false, food);
    const int score = PieceAt(0, 0)->DestoryScore;
    scene->match->SetStep(StepType::Matching);
    // The test never calls Brust itself; one frame of the matching step has to find the food on
    // its exit and start the burst.
    backend->Step();
    EXPECT_TRUE(Cell(0, 0)->m_ItemBrusting);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(PieceAt(0, 0), nullptr);
    ASSERT_EQ(recorded::ScoreTexts().size(), 1u);
    EXPECT_EQ(recorded::ScoreTexts()[0].score, score);
}
