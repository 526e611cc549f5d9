// Bonus time: the moves left become bonus pieces, the specials left burst, the stage clears;
// the skip and its estimate; the end-of-play records.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "match/bonus_fixture.h"
#include "platform/core/Log.h"

using namespace matchtest;

namespace {

class BonusTimeTest : public BonusTest {};

TEST_F(BonusTimeTest, ThreeMovesGiveThreeBonusPiecesApartWithTheMovesCountingDown) {
    StartBonusTime(ClearedStage(Calm(), 3));
    MatchManager* mm = scene->match;
    ASSERT_EQ(mm->m_MatchState, MatchState::BonusTime);
    EXPECT_EQ(recorded::HudCalls("BonusTime"), 1);
    const std::vector<std::string> clips = recorded::EffectClips();
    EXPECT_NE(std::find(clips.begin(), clips.end(), "bonus_time"), clips.end());

    // Watch the bonus pieces appear and the moves the HUD shows.
    std::vector<float> madeAt;
    std::vector<int> shown;
    int last = 0;
    const float start = Now();
    while (Now() - start < 1.5f) {
        backend->Step();
        const int made = CountKind(ItemType::BonusBomb) + CountKind(ItemType::BonusCross);
        if (made > last) madeAt.push_back(Now() - start);
        last = std::max(last, made);
        if (shown.empty() || shown.back() != scene->hud->m_ShownMoves) shown.push_back(scene->hud->m_ShownMoves);
    }
    ASSERT_EQ(madeAt.size(), 3u);
    // Banner 0.6 s, the HUD's effect one frame, the change flash 0.1 s; then 0.15 s apart.
    EXPECT_NEAR(madeAt[0], 0.6f + 1.0f / 60 + 0.1f, 0.02f);
    EXPECT_NEAR(madeAt[1] - madeAt[0], 0.15f, 0.02f);
    EXPECT_NEAR(madeAt[2] - madeAt[1], 0.15f, 0.02f);
    EXPECT_EQ(shown, (std::vector<int>{3, 2, 1, 0}));
    // The record's counter itself is left as it was at the clear.
    EXPECT_EQ(mm->m_CSD->limit_Move, 3);
    EXPECT_EQ(scene->sound->CurrentBGM(), "clear_bgm");

    // The burst-all pass takes the bonus pieces one by one, then the stage clears.
    ASSERT_TRUE(RunUntilClear());
    EXPECT_EQ(CountKind(ItemType::BonusBomb) + CountKind(ItemType::BonusCross), 0);
    EXPECT_EQ(recorded::PushedPopups().back(), 16);
    EXPECT_GT(mm->GameScore, 0);
}

TEST_F(BonusTimeTest, ZeroMovesGoToTheClearAfterOneSecondAndStillBurstTheSpecials) {
    std::vector<std::string> rows = Calm();
    rows[4][4] = 'x';
    StartBonusTime(ClearedStage(rows, 0, {{'x', Piece(ItemType::Line_X, ColorType::RED)}}));
    MatchManager* mm = scene->match;
    Run(0.95f);
    EXPECT_EQ(Letter(Cell(4, 4)), 'x');
    EXPECT_EQ(mm->m_MatchState, MatchState::BonusTime);
    ASSERT_TRUE(RunUntilClear());
    // No banner and no bonus music without moves.
    EXPECT_EQ(recorded::HudCalls("BonusTime"), 0);
    const std::vector<std::string> clips = recorded::EffectClips();
    EXPECT_EQ(std::find(clips.begin(), clips.end(), "bonus_time"), clips.end());
    EXPECT_NE(scene->sound->CurrentBGM(), "clear_bgm");
    // The line piece burst (with its row) before the clear.
    EXPECT_EQ(Row(4), ".........");
}

TEST_F(BonusTimeTest, ZeroMovesOnABoardWithoutSpecialsClearAfterOneSecond) {
    StartBonusTime(ClearedStage(Calm(), 0));
    const float start = Now();
    ASSERT_TRUE(RunUntilClear(3.0f));
    EXPECT_NEAR(Now() - start, 1.0f, 0.05f);
}

TEST_F(BonusTimeTest, MovesWithoutAnyPlainPieceDoNotHoldTheClearForEver) {
    // Nothing can become a bonus piece and nothing can burst to make room.
    engine::Log::Capture log;
    StartBonusTime(ClearedStage({"...", "..."}, 4));
    ASSERT_TRUE(RunUntilClear(5.0f));
    EXPECT_TRUE(log.Contains("remaining moves"));
    EXPECT_EQ(CountKind(ItemType::BonusBomb) + CountKind(ItemType::BonusCross), 0);
}

TEST_F(BonusTimeTest, MovesWaitForTheBurstAllPassToMakeRoom) {
    // Only special pieces: they burst first (with the refill bringing plain pieces), then
    // the moves become bonus pieces.
    StartBonusTime(ClearedStage({"xxx", "xxx"}, 2, {{'x', Piece(ItemType::Line_X, ColorType::RED)}}), true);
    bool sawBonus = false;
    ASSERT_TRUE(backend->RunUntil(
        [&] {
            sawBonus = sawBonus || CountKind(ItemType::BonusBomb) + CountKind(ItemType::BonusCross) > 0;
            return scene->match->m_MatchState == MatchState::GameClear;
        },
        30.0f));
    EXPECT_TRUE(sawBonus);
}

// ---- the skip ----

TEST_F(BonusTimeTest, SkipScoreTable) {
    struct Case {
        int moves, cells, r, bonus;
    };
    const Case cases[] = {
        {4, 70, 2, 1240 + 700 + 120 + 84},       // 10 * 2 * ln 70 = 84.97
        {5, 81, 0, 1550 + 810},                  // r = 0: no logarithm term
        {5, 81, 3, 1550 + 810 + 180 + 131},      // 30 * ln 81 = 131.83
        {1, 1, 3, 310 + 10 + 180},               // ln 1 = 0
        {3, 0, 2, 930 + 120},                    // no cells: no logarithm of zero
        {0, 81, 3, 0},                           // no moves: no bonus
        {-2, 81, 3, 0},
        {100000000, 81, 3, 2147483647},          // kept within the integer range
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchManager::SkipBonusScore(c.moves, c.cells, c.r), c.bonus)
            << c.moves << " moves, " << c.cells << " cells, r " << c.r;
    }
}

TEST_F(BonusTimeTest, SkipPaysTheEstimateOnTopOfTheScoreAtTheClear) {
    StartBonusTime(ClearedStage(Calm(), 5));
    MatchManager* mm = scene->match;
    EXPECT_EQ(mm->_ClearNowMoveCount, 5);
    const int atClear = mm->_ClearNowScore;
    mm->SkipBonusTime();
    backend->Step();
    ASSERT_EQ(mm->m_MatchState, MatchState::GameClear);
    // 81 cells with a background: 1550 + 810 + 60 r + floor(10 r ln 81), r in 0-3.
    EXPECT_GE(mm->GameScore, atClear + 2360);
    EXPECT_LE(mm->GameScore, atClear + 2671);
    const int r = (mm->GameScore - atClear - 2360) / 60;
    EXPECT_EQ(mm->GameScore - atClear, MatchManager::SkipBonusScore(5, 81, r));
    EXPECT_EQ(recorded::PushedPopups().back(), 16);

    // The bonus-time sequence is gone: no bonus piece turns up, no second clear.
    const std::size_t pushes = recorded::PushedPopups().size();
    engine::Log::Capture log;
    mm->SkipBonusTime();
    Run(2.0f);
    EXPECT_EQ(CountKind(ItemType::BonusBomb) + CountKind(ItemType::BonusCross), 0);
    EXPECT_EQ(recorded::PushedPopups().size(), pushes);
    EXPECT_TRUE(log.Contains("no bonus time to skip", engine::LogLevel::Warning));
}

TEST_F(BonusTimeTest, SkipWithoutMovesKeepsTheScoreOfTheClear) {
    StartBonusTime(ClearedStage(Calm(), 0));
    scene->match->_ClearNowScore = 777;
    scene->match->SkipBonusTime();
    backend->Step();
    EXPECT_EQ(scene->match->m_MatchState, MatchState::GameClear);
    EXPECT_EQ(scene->match->GameScore, 777);
}

// ---- the cascade counter ----

TEST_F(BonusTimeTest, ComboSoundNamesAndTheColourThatComesBackInBonusTime) {
    Play(ClearedStage(Calm(), 5), false);
    MatchManager* mm = scene->match;
    std::vector<std::string> names;
    for (int i = 0; i < 5; ++i) {
        mm->ComboPlus(true);
        names.push_back(recorded::EffectClips().back());
        backend->Step();
    }
    // Named by the count before it rises, capped at 4.
    EXPECT_EQ(names, (std::vector<std::string>{"combo1", "combo2", "combo3", "combo4", "combo4"}));
    EXPECT_EQ(mm->ComboCnt, 6);

    // In bonus time a bursting frame brings the lowest missing colour back instead.
    mm->m_AppearColor = {ColorType::RED, ColorType::BLUE, ColorType::GREEN};
    mm->m_MatchState = MatchState::BonusTime;
    mm->ComboPlus(false);
    EXPECT_EQ(mm->ComboCnt, 6);
    EXPECT_EQ(mm->m_AppearColor.back(), ColorType::YELLOW);
}

// ---- the end of a play ----

class GameEndTest : public BonusTest {
protected:
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& e : analytics.events) {
            out.push_back(std::string(engine::EnumName(e.eventName)) + "/" + std::string(engine::EnumName(e.eventParamName)) +
                          "=" + e.param);
        }
        return out;
    }
};

TEST_F(GameEndTest, TheClearWritesTheRecordAndSendsTheFirstClearEvents) {
    Play(ClearedStage(Calm(), 0), false);
    MatchManager* mm = scene->match;
    mm->m_StageIndex = 3;
    mm->GameScore = 200;  // exactly scoreStar2: two stars
    analytics.events.clear();
    mm->SetMatchState(MatchState::GameClear);
    EXPECT_EQ(Events(), (std::vector<std::string>{"STAGE/behavior=play", "STAGE/behavior=clear", "STAGE/score=200",
                                                  "STAGE/star=2", "STAGE/behavior=clearcount",
                                                  "STAGE_LEVEL/newuser=clear"}));
    const SSD record = scene->m_GameManager.m_GameData.SSD_GetData(3);
    EXPECT_EQ(record.TotalPlayCnt, 1);
    EXPECT_EQ(record.TotalClearCnt, 1);
    EXPECT_EQ(record.FailCount, 0);

    // A later clear: only the first four; three stars at exactly scoreStar3; boosters used.
    analytics.events.clear();
    mm->GameScore = 300;
    scene->hud->CashUseCnt = {1, 0, 2};
    mm->Analytics_GameEnd(true);
    EXPECT_EQ(Events(), (std::vector<std::string>{"STAGE/behavior=play", "STAGE/behavior=clear", "STAGE/score=300",
                                                  "STAGE/star=3", "STAGE/useitem=3"}));
    EXPECT_EQ(scene->m_GameManager.m_GameData.SSD_GetData(3).TotalClearCnt, 2);
}

TEST_F(GameEndTest, StageTenAndFailures) {
    Play(ClearedStage(Calm(), 0), false);
    MatchManager* mm = scene->match;
    mm->m_StageIndex = 10;
    scene->m_GameManager.m_GameData.GamePlayFirst = false;
    analytics.events.clear();
    mm->GameScore = 50;
    mm->Analytics_GameEnd(true);
    const std::vector<std::string> events = Events();
    EXPECT_NE(std::find(events.begin(), events.end(), "STAGE/star=1"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "STAGE_LEVEL/user=clear"), events.end());
    EXPECT_EQ(events.back(), "STAGE_10_CLEAR/user=check");

    analytics.events.clear();
    mm->Analytics_GameEnd(false);
    EXPECT_EQ(Events(), (std::vector<std::string>{"STAGE/behavior=play", "STAGE/behavior=fail"}));
    const SSD record = scene->m_GameManager.m_GameData.SSD_GetData(10);
    EXPECT_EQ(record.TotalPlayCnt, 2);
    EXPECT_EQ(record.TotalFailCnt, 1);
}

TEST_F(GameEndTest, BonusTimeSendsTheMovesLeft) {
    analytics.events.clear();
    StartBonusTime(ClearedStage(Calm(), 4), false, 7);
    ASSERT_FALSE(Events().empty());
    EXPECT_EQ(Events().front(), "STAGE/move=4");
    EXPECT_EQ(analytics.events.front().stageindex, 7);
}

}  // namespace

namespace {
class SpecialPieceTest : public BoardTest {};
}  // namespace

TEST_F(SpecialPieceTest, TheBurstAllPassTakesTheSpecialKindsOnly) {
    const std::pair<ItemType, bool> kinds[] = {
        {ItemType::Line_X, true},     {ItemType::Line_Y, true},     {ItemType::Line_C, true},
        {ItemType::Bomb, true},       {ItemType::Rainbow, true},    {ItemType::Butterfly, true},
        {ItemType::BonusCross, true}, {ItemType::BonusBomb, true},  {ItemType::Normal, false},
        {ItemType::Spiral, false},    {ItemType::Donut, false},     {ItemType::TimeBomb, false},
        {ItemType::Mystery, false},   {ItemType::Chameleon, false}, {ItemType::Key, false},
    };
    for (const auto& [kind, special] : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        scene->BuildBoard(MakeStage({"....", ".x..", "...."}, {{'x', Piece(kind, ColorType::RED)}}));
        ASSERT_NE(PieceAt(1, 1), nullptr);
        EXPECT_EQ(scene->match->GetSpecialItem(), special ? Cell(1, 1) : nullptr);
    }
}
