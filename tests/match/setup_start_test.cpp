// The stage start: its order and what it leaves, the difficulty easing, the drop lists, the
// pieces without ready matches, the board's placement, and what a new play clears of the
// previous one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "pieces/RingPanel.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "shell/stage/SoundManager.h"
#include "stage_fixture.h"

using namespace matchtest;
using Coord = std::pair<int, int>;

namespace {

const std::vector<std::string> kFullBoard(9, "?????????");

// Casts plain numbers to ColorType and keeps their order. The order matters because the tests
// compare whole vectors: {1, 2, 3, 4, 6, 5} and {1, 2, 3, 4, 5, 6} hold the same colours but are
// not equal.
std::vector<ColorType> Colours(std::initializer_list<int> values) {
    std::vector<ColorType> out;
    for (int v : values) out.push_back(static_cast<ColorType>(v));
    return out;
}

}  // namespace

// Calls StartGame directly and checks the play before and after it is switched to Playing by hand,
// so the state held while the goal popup is open can be seen.
TEST_F(StageTest, StartGameBuildsThePlayAndWaitsForTheGoalPopup) {
    Stage s = PictureStage(kFullBoard, 20);
    // Gravity is off and the drop directions are emptied, so the 81 entries checked below must
    // have been filled in by StartGame itself.
    s.isUseGravity = false;
    s.DropDirs.clear();
    scene->match->m_StageIndex = 3;
    ASSERT_TRUE(scene->match->StartGame(s));
    MatchManager* m = scene->match;
    EXPECT_EQ(m->m_MatchState, MatchState::PrepareGame);
    // No step is current until the goal popup closes.
    EXPECT_EQ(m->m_Step, nullptr);
    // Without gravity every cell takes its pieces from above.
    EXPECT_EQ(m->m_CSD->DropDirs.size(), 81u);
    // Drop() gives the cell a piece comes from, not the one it goes to: (4, 4) is fed by (4, 3),
    // the cell above it.
    EXPECT_EQ(Cell(4, 4)->Drop(), Cell(4, 3));
    EXPECT_EQ(m->m_AppearColor, Colours({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(recorded::PushedPopups(), std::vector<int>{6});
    EXPECT_EQ(missionPop->m_Goals, s.missionInfo);
    EXPECT_EQ(scene->mission->List_MsInfo_PC, s.missionInfo);
    EXPECT_EQ(scene->hud->m_ShownMoves, 20);
    EXPECT_EQ(engine::CallCount("RewardBox", "ReStart"), 1);
    EXPECT_FALSE(scene->sound->CurrentBGM().empty());
    for (Board* cell : m->m_ListBoard) EXPECT_NE(cell->m_Item.get(), nullptr);
    const auto& events = analytics.events;
    // An assertion rather than an expectation, because the lines below index both events. Their
    // order is checked too: the begin event comes before the load event.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].eventName, FB_EVENT_NAME::STAGE);
    EXPECT_EQ(events[0].param, "begin");
    EXPECT_EQ(events[1].eventName, FB_EVENT_NAME::STAGE_LEVEL);
    EXPECT_EQ(events[1].eventParamName, FB_EVENT_PARAM_NAME::newuser);
    EXPECT_EQ(events[1].param, "load");
    // Closing the goal popup starts play.
    m->SetMatchState(MatchState::Playing);
    EXPECT_NE(m->m_Step, nullptr);
}

// Two easings run side by side. Moves go up by 3 from 3 fails and by 5 from 8 fails. Colours
// follow a cycle: a chance of 7, 5, then 3 over three fails, then one colour is taken out and the
// chance returns to 0.
TEST_F(StageTest, EasingFollowsTheSavedFailCount) {
    struct Case {
        int fails;
        int extraMoves;
        std::vector<ColorType> colours;
        int prob;
    };
    // Traced for six colours: 6 fails still leave all six with a chance of 3, 7 fails remove
    // colour 6 and reset the chance, 8 fails start again at 7 with five colours, and 11 fails
    // remove colour 5.
    const std::vector<Case> cases = {
        {0, 0, Colours({1, 2, 3, 4, 5, 6}), 0}, {1, 0, Colours({1, 2, 3, 4, 5, 6}), 0},
        {2, 0, Colours({1, 2, 3, 4, 5, 6}), 0}, {3, 3, Colours({1, 2, 3, 4, 5, 6}), 0},
        {4, 3, Colours({1, 2, 3, 4, 5, 6}), 7}, {5, 3, Colours({1, 2, 3, 4, 5, 6}), 5},
        {6, 3, Colours({1, 2, 3, 4, 5, 6}), 3}, {7, 3, Colours({1, 2, 3, 4, 5}), 0},
        {8, 5, Colours({1, 2, 3, 4, 5}), 7},    {9, 5, Colours({1, 2, 3, 4, 5}), 5},
        {10, 5, Colours({1, 2, 3, 4, 5}), 3},   {11, 5, Colours({1, 2, 3, 4}), 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("fail count " + std::to_string(k.fails));
        // The fail count has to be saved before Start, since easing is worked out while the stage
        // starts, and under the same stage number, 7, that Start is given.
        SetFailCount(7, k.fails);
        Start(PictureStage(kFullBoard, 20), 7);
        EXPECT_EQ(scene->match->m_CSD->limit_Move, 20 + k.extraMoves);
        EXPECT_EQ(scene->match->m_AppearColor, k.colours);
        EXPECT_EQ(scene->match->m_CrazyColorProb, k.prob);
    }
}

// The colour to ease is the highest one in play that no goal asks for. While it only has a chance
// it is moved to the end of the list; at the next step it is removed. With fewer than five colours
// left, neither happens, but the extra moves are still given.
TEST_F(StageTest, EasingSparesGoalColoursAndNeedsFiveColours) {
    struct Case {
        std::string name;
        std::vector<int> inPlay;
        std::vector<MissionKind> goals;
        int fails;
        std::vector<ColorType> colours;
        int prob;
    };
    // Traced for orange (5) and purple (6) as goals with 9 fails: 4 is the highest colour that is
    // no goal, so it went at 7 fails; 3 is next, so it moves to the end, giving {1, 2, 5, 6, 3}
    // with a chance of 5. In the last case colour 5 goes, and the four that remain stop the chance
    // of 7 that 8 fails would otherwise bring.
    const std::vector<Case> cases = {
        {"orange goal, 7 fails", {1, 2, 3, 4, 5, 6}, {MissionKind::Orange}, 7, Colours({1, 2, 3, 4, 6}), 0},
        {"orange goal, 4 fails", {1, 2, 3, 4, 5, 6}, {MissionKind::Orange}, 4, Colours({1, 2, 3, 4, 6, 5}), 7},
        {"orange and purple goals, 9 fails",
         {1, 2, 3, 4, 5, 6},
         {MissionKind::Orange, MissionKind::Purple},
         9,
         Colours({1, 2, 5, 6, 3}),
         5},
        {"five colours, 11 fails", {1, 2, 3, 4, 5}, {MissionKind::Red}, 11, Colours({1, 2, 3, 4}), 0},
        {"four colours, 11 fails", {1, 2, 3, 4}, {MissionKind::Red}, 11, Colours({1, 2, 3, 4}), 0},
        {"every colour a goal", {1, 2, 3, 4, 5}, {MissionKind::Red, MissionKind::Yellow, MissionKind::Green,
                                                  MissionKind::Blue},
         8, Colours({1, 2, 3, 4}), 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Stage s = PictureStage(kFullBoard, 20);
        s.appearColor.fill(false);
        // Colours count from 1 and appearColor from 0, so colour 5 is switched on at index 4.
        for (int c : k.inPlay) s.appearColor[static_cast<std::size_t>(c - 1)] = true;
        s.missionInfo.clear();
        for (MissionKind g : k.goals) s.missionInfo.push_back(Goal(MissionType::OrderN, g, 5));
        SetFailCount(7, k.fails);
        Start(s, 7);
        EXPECT_EQ(scene->match->m_AppearColor, k.colours);
        EXPECT_EQ(scene->match->m_CrazyColorProb, k.prob);
        // The smallest fail count in the table is 4, so each case gets at least 3 extra moves; no
        // case needs a branch for 0.
        EXPECT_EQ(scene->match->m_CSD->limit_Move, 20 + (k.fails >= 8 ? 5 : 3));
    }
    // Special-mission stages are never eased.
    SetFailCount(10001, 11);
    // With 11 fails an ordinary stage of six colours would start with 25 moves and four colours;
    // here both stay at 20 and six.
    Start(PictureStage(kFullBoard, 20), 10001);
    EXPECT_EQ(scene->match->m_CSD->limit_Move, 20);
    EXPECT_EQ(scene->match->m_AppearColor.size(), 6u);
}

// The new colour is appended, not sorted in: {1, 2, 4} becomes {1, 2, 4, 3}. With all six present
// the call changes nothing.
TEST_F(StageTest, AddAppearColorAddsTheLowestMissingColour) {
    MatchManager* m = scene->match;
    m->m_AppearColor = Colours({1, 2, 4});
    m->AddAppearColor();
    EXPECT_EQ(m->m_AppearColor, Colours({1, 2, 4, 3}));
    m->m_AppearColor = Colours({1, 2, 3, 4, 6});
    m->AddAppearColor();
    EXPECT_EQ(m->m_AppearColor, Colours({1, 2, 3, 4, 6, 5}));
    m->AddAppearColor();
    EXPECT_EQ(m->m_AppearColor.size(), 6u);
}

// A start is the lowest cell of a line, from which the refill works upward; a head is the cell at
// its top. A plain board therefore has row 8 as starts and row 0 as heads.
TEST_F(StageTest, DropListsOfAnOrdinaryBoardAndOfListMarks) {
    Start(PictureStage(kFullBoard));
    MatchManager* m = scene->match;
    std::vector<Coord> bottom, top;
    for (int x = 0; x < 9; ++x) {
        bottom.emplace_back(x, 8);
        top.emplace_back(x, 0);
    }
    EXPECT_EQ(Coords(m->m_ListDropStart), bottom);
    EXPECT_EQ(Coords(m->m_ListDropHead), top);

    // Cells marked List are exactly the refill's starts, in index order.
    Stage s = PictureStage(kFullBoard);
    // Cells are indexed as x + 9 * y, so (5, 7) is 68 and (2, 3) is 29, which is why (2, 3) comes
    // first in the result although it is marked second. The mark counts at either position among a
    // cell's directions, and the unmarked bottom cells stop being starts.
    s.DropDirs[5 + 9 * 7] = {DROP_DIR::U, DROP_DIR::List};
    s.DropDirs[2 + 9 * 3] = {DROP_DIR::List, DROP_DIR::U};
    Start(s);
    EXPECT_EQ(Coords(m->m_ListDropStart), (std::vector<Coord>{{2, 3}, {5, 7}}));

    // Below a hole a new line begins; a cell that takes from the side feeds that line on.
    Stage h = PictureStage({"?????????", "?????????", "?#???????", "?????????", "?????????", "?????????",
                            "?????????", "?????????", "?????????"});
    // (0, 3) now takes from (1, 3) instead of (0, 2). Nothing takes from (0, 2) any more, so the
    // upper part of column 0 ends there and becomes a line of its own.
    h.DropDirs[0 + 9 * 3] = {DROP_DIR::R};
    Start(h);
    const std::vector<Coord> starts = Coords(m->m_ListDropStart);
    auto has = [&starts](Coord c) { return std::find(starts.begin(), starts.end(), c) != starts.end(); };
    EXPECT_TRUE(has({1, 1}));  // the end of the short line above the hole
    EXPECT_TRUE(has({0, 2}));  // column 0 above the cell that turns to the side
    EXPECT_TRUE(has({0, 8}));
    EXPECT_TRUE(has({1, 8}));
    // Neither cell is an end: (1, 4) takes from (1, 3), and (0, 4) takes from (0, 3).
    EXPECT_FALSE(has({1, 3}));
    EXPECT_FALSE(has({0, 3}));
    // Nine bottom cells plus the two line ends (1, 1) and (0, 2).
    EXPECT_EQ(starts.size(), 11u);
}

TEST_F(StageTest, DropDirectionsThatLoopThroughAWarpAreNotFollowedForever) {
    // (0,2) is a warp entrance whose exit (0,1) lies above it on the same line.
    Legend legend = {{'i', Piece(ItemType::Normal, ColorType::Rnd, {Layer(PanelType::Warp_In, 1, 1)})},
                     {'o', Piece(ItemType::Normal, ColorType::Rnd, {Layer(PanelType::Warp_Out, 1, 1)})}};
    // The capture must exist before Start, because the error is logged while the drop lists are
    // built. The loop is (0, 2) taking from (0, 1) above it, and (0, 1) taking from (0, 2) through
    // the warp.
    engine::Log::Capture cap;
    Start(PictureStage({"?????????", "o????????", "i????????"}, 20, legend));
    EXPECT_TRUE(cap.Contains("drop directions loop", engine::LogLevel::Error));
    // The loop is reported but does not stop the setup: the board still gets its refill starts.
    EXPECT_FALSE(scene->match->m_ListDropStart.empty());
}

TEST_F(StageTest, PiecesStartWithoutReadyMatchesWhileFixedColoursStay) {
    // A fixed red line and fixed pieces among random ones.
    Legend legend = {{'r', Piece(ItemType::Normal, ColorType::RED)}};
    const std::vector<std::string> rows = {"rrr??????", "?????????", "?????????", "????r????", "????r????",
                                           "?????????", "?????????", "?????????", "?????????"};
    Stage s = PictureStage(rows, 20, legend);
    // Three colours instead of six make chance matches far more likely, so a setup that failed to
    // avoid them would show up here.
    s.appearColor = {true, true, true, false, false, false};
    Start(s);
    for (int i = 0; i < 81; ++i) {
        Board* cell = scene->match->m_ListBoard[static_cast<std::size_t>(i)];
        SCOPED_TRACE("cell " + std::to_string(i));
        ASSERT_TRUE(cell->m_Item);
        // The stage data, not the piece, tells which cells were random. Those must not be part of
        // a match, so (3, 0) beside the red line cannot be red; the fixed cells must stay red even
        // though the first three already form a line.
        if (s.colors[static_cast<std::size_t>(i)] == ColorType::Rnd) {
            EXPECT_TRUE(cell->FindMatchesAround(2).empty());
        } else {
            EXPECT_EQ(cell->m_Item->m_Color, ColorType::RED);
        }
    }
    // ShufflingCheck returns true when a reshuffle is needed, so false means the fresh board
    // offers at least one move.
    EXPECT_FALSE(scene->match->ShufflingCheck());
}

TEST_F(StageTest, RingFedByItsColourGetsAnotherColour) {
    Legend legend = {{'r', Piece(ItemType::Normal, ColorType::RED)},
                     {'o', Piece(ItemType::Normal, ColorType::Rnd, {Layer(PanelType::Ring, 1)})}};
    scene->match->m_StageIndex = 1;
    ASSERT_TRUE(scene->match->StartGame(PictureStage({"?r???????", "?o???????"}, 20, legend)));
    ASSERT_TRUE(Cell(1, 1)->m_IsRingBoard);
    // The ring's colour is set by hand after StartGame returns and before the first frame, so the
    // red piece above it is tested against a known colour. Stepping one frame gives the board the
    // chance to replace that piece, fixed colour or not.
    Cell(1, 1)->GetPanel<RingPanel>()->m_Color = ColorType::RED;
    backend->Step();
    EXPECT_NE(PieceAt(1, 0)->m_Color, ColorType::RED);
}

// Rows and columns at the edge that are all holes do not count towards the centre, so the field
// moves by half a cell, 0.36, for each of them.
TEST_F(StageTest, BoardIsCentredOnItsUsedRowsAndColumns) {
    scene->hud->Top_Point = engine::GameObject::Create("Top_Point");
    scene->hud->Bottom_Point = engine::GameObject::Create("Bottom_Point");
    scene->hud->Top_Point->transform()->SetPosition({0, 4.0f, 0});
    scene->hud->Bottom_Point->transform()->SetPosition({0, -2.0f, 0});
    const std::string full = "?????????";
    const std::string none = "#########";
    struct Case {
        std::string name;
        std::vector<std::string> rows;
        float dx, dy;
        int top, bottom;
    };
    // Traced for two hole columns on the left: columns 2 to 8 are used, their middle is column 5
    // instead of 4, and the field moves one cell left, -0.72. One hole row at the bottom leaves
    // rows 0 to 7 with their middle at 3.5, so the field moves down by 0.36. A board of holes
    // alone counts no empty rows and is not moved.
    const std::vector<Case> cases = {
        {"full", std::vector<std::string>(9, full), 0, 0, 0, 0},
        {"two hole columns on the left", std::vector<std::string>(9, "##???????"), -0.72f, 0, 0, 0},
        {"one hole column on the right", std::vector<std::string>(9, "????????#"), 0.36f, 0, 0, 0},
        {"two hole rows at the top", {none, none, full, full, full, full, full, full, full}, 0, 0.72f, 2, 0},
        {"one hole row at the bottom", {full, full, full, full, full, full, full, full, none}, 0, -0.36f, 0, 1},
        {"every cell a hole", std::vector<std::string>(9, none), 0, 0, 0, 0},
    };
    // A full board: x centred on -2.88 + 2.88 = 0 for the used columns, y from the anchors.
    const engine::Vector3 base{-2.88f, (4.0f - 2.0f) * 0.5f - 0.85f + 2.88f - 0.2f, 0};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Start(PictureStage(k.rows));
        const engine::Vector3 p = scene->field->transform()->position();
        EXPECT_NEAR(p.x, base.x + k.dx, 1e-4);
        EXPECT_NEAR(p.y, base.y + k.dy, 1e-4);
        EXPECT_EQ(scene->match->TopEmptyCnt, k.top);
        EXPECT_EQ(scene->match->BottomEmptyCnt, k.bottom);
        EXPECT_TRUE(scene->field->activeSelf());
    }
    // With the cameras, an anchor is where the screen camera shows it, seen by the board's:
    // a screen camera twice as wide halves the anchors' board-world heights.
    auto* uiCamera = engine::GameObject::Create("UICamera")->AddComponent<engine::Camera>();
    auto* boardCamera = engine::GameObject::Create("MatchCamera")->AddComponent<engine::Camera>();
    uiCamera->orthographicSize = 12.8f;
    // Both cameras must be set before Start, since the field is placed during the start. The
    // anchors at 4 and -2 then count as 2 and -1, so their middle drops from 1 to 0.5.
    scene->m_GameManager.UICamera = uiCamera;
    scene->m_GameManager.MatchCamera = boardCamera;
    Start(PictureStage(std::vector<std::string>(9, full)));
    EXPECT_NEAR(scene->field->transform()->position().y, (2.0f - 1.0f) * 0.5f - 0.85f + 2.88f - 0.2f, 1e-4);
}

// Dirties the manager, the cells and the running tweens first, then starts a second play on the
// same objects and checks that none of it carries over.
TEST_F(StageTest, NewPlayClearsWhatThePreviousPlayLeft) {
    MatchManager* m = scene->match;
    // Music off: the new play's music cross-fade would be tweens of its own.
    SoundManager::Instance()->isBGM = false;
    Start(PictureStage(kFullBoard));
    m->SetMatchState(MatchState::Playing);
    // The previous play is mid-move: frozen, cells queued and marked, a reshuffle running,
    // pieces pulsing, the move gate open.
    m->SpecialEffect = true;
    // This flag is static, so replacing the current step object would not reset it; the start has
    // to clear it explicitly.
    BaseStep::isItemStep = true;
    Cell(3, 3)->m_NextItemType = ItemType::Bomb;
    Cell(3, 3)->m_isMatchBrust = true;
    Cell(4, 4)->m_MatchingCheck = true;
    m->m_StepType = StepType::Wait;
    m->HintOffer();
    ASSERT_TRUE(m->m_HintOffer);
    m->SetMatchState(MatchState::Shuffling);
    backend->Step();
    // Guards the test itself: without a running tween here, finding none after the restart would
    // prove nothing.
    ASSERT_GT(engine::Tween::PlayingCount(), 0);

    ASSERT_TRUE(m->StartGame(PictureStage(kFullBoard)));
    EXPECT_FALSE(m->SpecialEffect);
    EXPECT_FALSE(BaseStep::isItemStep);
    EXPECT_EQ(m->m_Step, nullptr);
    EXPECT_EQ(m->m_StepType, StepType::Wait);
    EXPECT_FALSE(m->m_HintOffer);
    EXPECT_TRUE(m->List_HintItem.empty());
    // No tween of the previous play is left on the board (the HUD's own for the new play run).
    int boardTweens = 0;
    for (Board* cell : m->m_ListBoard) {
        // Kill returns how many tweens it stopped, so the sum counts those still bound to the
        // pieces. The global playing count would not do, because it includes the HUD's tweens.
        if (cell->m_Item) boardTweens += engine::Tween::Kill(*cell->m_Item->transform());
    }
    EXPECT_EQ(boardTweens, 0);
    for (Board* cell : m->m_ListBoard) {
        EXPECT_EQ(cell->m_NextItemType, ItemType::None);
        EXPECT_FALSE(cell->m_isMatchBrust);
        EXPECT_FALSE(cell->m_MatchingCheck);
    }
    // The old reshuffle never comes back to switch the phase.
    backend->StepSeconds(3.0f);
    EXPECT_EQ(m->m_MatchState, MatchState::PrepareGame);
    // The hint pulse and the reshuffle both work on the pieces' scale, so a scale other than one
    // would be a trace of the previous play.
    for (Board* cell : m->m_ListBoard) EXPECT_EQ(cell->m_Item->transform()->localScale, engine::Vector3::one());
}

TEST_F(StageTest, StagesThatCannotStartLeaveThePlayAlone) {
    MatchManager* m = scene->match;
    Start(PictureStage(kFullBoard), 2);
    // Holding a shared pointer keeps the old stage alive, so a newly created stage cannot reuse
    // its address and pass the comparisons below by accident.
    const std::shared_ptr<Stage> before = m->m_CSD;
    {
        engine::Log::Capture cap;
        EXPECT_FALSE(m->StartGame(987));
        EXPECT_TRUE(cap.Contains("stage 987 could not be loaded", engine::LogLevel::Error));
    }
    // The failed load must not leave its own number behind: the index is still 2, not 987.
    EXPECT_EQ(m->m_StageIndex, 2);
    EXPECT_EQ(m->m_CSD, before);
    {
        Stage five = PictureStage(kFullBoard);
        five.missionInfo = {Goal(MissionType::OrderN, MissionKind::Red, 5), Goal(MissionType::OrderN, MissionKind::Blue, 5),
                            Goal(MissionType::OrderN, MissionKind::Green, 5),
                            Goal(MissionType::OrderN, MissionKind::Yellow, 5),
                            Goal(MissionType::OrderN, MissionKind::Purple, 5)};
        engine::Log::Capture cap;
        // The goal count is refused before anything is replaced, so the current stage and the
        // single goal of the running play are still there afterwards.
        EXPECT_FALSE(m->StartGame(five));
        EXPECT_TRUE(cap.Contains("names 5 goals", engine::LogLevel::Error));
    }
    EXPECT_EQ(m->m_CSD, before);
    EXPECT_EQ(scene->mission->List_MsInfo_PC.size(), 1u);
}
