// What the plain and special pieces credit to the goals (by the partner of their last
// combination), the plain piece's score and burst, and the once-only completions.
#include <gtest/gtest.h>

#include <vector>

#include "ability_fixture.h"
#include "pieces/SpecialPiece.h"

using namespace matchtest;

namespace {

// Credits calls MissionApply directly on a piece it has just placed, so no burst runs and the
// recorded reports come from that single call. The tests below that need a real swap or burst use
// the helpers of AbilityTest instead.
class PieceGoalTest : public AbilityTest {
protected:
    // The goal kinds the piece credits when it reports, after a combination with partner.
    std::vector<MissionKind> Credits(ItemType kind, ColorType color, ItemType partner) {
        Item* piece = Put(0, 0, kind, color);
        // Sets by hand the partner that a real combination would leave on the piece, so one-sided
        // cases can be tried without a swap.
        piece->m_Conbinetype = partner;
        // Reports pile up in a shared recorder. Clearing it right before MissionApply keeps the
        // reports of earlier table rows out of this result.
        engine::Recorder<MissionManager::Report>::Clear();
        piece->MissionApply();
        std::vector<MissionKind> kinds;
        for (const MissionManager::Report& r : recorded::GoalReports()) {
            EXPECT_EQ(r.amount, 1);
            EXPECT_EQ(r.target.get(), piece->gameObject());
            // The order of the reports is kept, and the caller compares whole lists. A piece must
            // therefore report its own kind before the kind of its combination.
            kinds.push_back(r.kind);
        }
        return kinds;
    }
};

using K = MissionKind;

}  // namespace

TEST_F(PieceGoalTest, EachPieceCreditsItsKindAndItsCombination) {
    PlayPattern();
    struct Case {
        ItemType kind;
        ColorType color;
        ItemType partner;
        std::vector<MissionKind> credited;
    };
    // A partner without a goal kind of its own adds nothing: a bomb after Line_X gives Bomb and
    // Bomb_Line, but after Butterfly only Bomb. The two bonus pieces report nothing, so their
    // lists are empty.
    const Case cases[] = {
        {ItemType::Normal, ColorType::RED, ItemType::None, {K::Red}},
        {ItemType::Normal, ColorType::ORANGE, ItemType::None, {K::Orange}},
        {ItemType::Line_X, ColorType::RED, ItemType::None, {K::Line}},
        {ItemType::Line_X, ColorType::RED, ItemType::Line_Y, {K::Line, K::Line_Line}},
        {ItemType::Line_Y, ColorType::RED, ItemType::Line_X, {K::Line, K::Line_Line}},
        {ItemType::Line_Y, ColorType::RED, ItemType::Butterfly, {K::Line}},
        {ItemType::Line_C, ColorType::RED, ItemType::None, {K::Cross}},
        {ItemType::Line_C, ColorType::RED, ItemType::Line_Y, {K::Cross, K::Cross_Line}},
        {ItemType::Line_C, ColorType::RED, ItemType::Line_C, {K::Cross, K::Cross_Cross}},
        {ItemType::Bomb, ColorType::RED, ItemType::None, {K::Bomb}},
        {ItemType::Bomb, ColorType::RED, ItemType::Line_X, {K::Bomb, K::Bomb_Line}},
        {ItemType::Bomb, ColorType::RED, ItemType::Line_C, {K::Bomb, K::Bomb_Cross}},
        {ItemType::Bomb, ColorType::RED, ItemType::Bomb, {K::Bomb, K::Bomb_Bomb}},
        {ItemType::Bomb, ColorType::RED, ItemType::Butterfly, {K::Bomb}},
        {ItemType::Rainbow, ColorType::None, ItemType::Normal, {K::Rainbow}},
        {ItemType::Rainbow, ColorType::None, ItemType::Line_Y, {K::Rainbow, K::Rainbow_Line}},
        {ItemType::Rainbow, ColorType::None, ItemType::Line_C, {K::Rainbow, K::Rainbow_Cross}},
        {ItemType::Rainbow, ColorType::None, ItemType::Bomb, {K::Rainbow, K::Rainbow_Bomb}},
        {ItemType::Rainbow, ColorType::None, ItemType::Rainbow, {K::Rainbow, K::Rainbow_Rainbow}},
        {ItemType::BonusBomb, ColorType::None, ItemType::None, {}},
        {ItemType::BonusCross, ColorType::None, ItemType::None, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Credits(c.kind, c.color, c.partner), c.credited)
            << engine::EnumName(c.kind) << " after " << engine::EnumName(c.partner);
    }
}

// The bomb at (3, 4) is named first in Combine and decides. Only it may add Bomb_Bomb, otherwise a
// single swap would count twice towards that goal.
TEST_F(PieceGoalTest, TwoSwappedBombsCreditTheCombinationOnlyOnTheDecidingOne) {
    PlayPattern();
    Item* a = Put(3, 4, ItemType::Bomb, ColorType::PURPLE);
    Item* b = Put(4, 4, ItemType::Bomb, ColorType::ORANGE);
    engine::Recorder<MissionManager::Report>::Clear();
    Combine(3, 4, 4, 4);
    EXPECT_TRUE(SettleAll());
    std::vector<MissionKind> fromA;
    std::vector<MissionKind> fromB;
    for (const MissionManager::Report& r : recorded::GoalReports()) {
        // Other pieces may report while the board settles, so the reports are sorted by their
        // target and those of neither bomb are ignored.
        if (r.target.get() == a->gameObject()) fromA.push_back(r.kind);
        if (r.target.get() == b->gameObject()) fromB.push_back(r.kind);
    }
    EXPECT_EQ(fromA, (std::vector<MissionKind>{K::Bomb, K::Bomb_Bomb}));
    EXPECT_EQ(fromB, std::vector<MissionKind>{K::Bomb});
}

TEST_F(PieceGoalTest, APlainPieceScoresByTheComboUnlessItsBurstDoesNotScore) {
    PlayPattern();
    Item* piece = PieceAt(0, 0);
    // A combo other than 1 is needed to tell the two modes apart: with 3, the call with false
    // gives the plain DestoryScore and the call with true gives three times that.
    scene->match->ComboCnt = 3;
    EXPECT_EQ(piece->GetDestoryScore(false), piece->DestoryScore);
    EXPECT_EQ(piece->GetDestoryScore(true), piece->DestoryScore * 3);
    // The flag wins over the combo: with it off, both calls give 0 even though ComboCnt is still
    // 3.
    piece->m_BrustScore = false;
    EXPECT_EQ(piece->GetDestoryScore(false), 0);
    EXPECT_EQ(piece->GetDestoryScore(true), 0);
}

TEST_F(PieceGoalTest, APlainPieceHitByABlastAlsoPlaysTheBlastsEffect) {
    PlayPattern();
    BurstAt(0, 0);
    // The last argument names the kind of blast that hits the cell. It adds LineBombEffect on top
    // of the usual PieceEffect, which is why two bursts give two piece effects but one blast
    // effect.
    Cell(2, 0)->Brust(true, 0.0f, true, false, ItemType::Line_X);
    EXPECT_EQ(Effects("PieceEffect"), 2);
    const auto blast = EffectsNamed("LineBombEffect");
    ASSERT_EQ(blast.size(), 1u);
    EXPECT_EQ(blast[0].pos, Cell(2, 0)->GetBoardPos());
    EXPECT_EQ(blast[0].color, PieceAt(2, 0)->m_Color);
    // Both bursts start before the board takes another step, so the clip they share is heard once.
    EXPECT_EQ(Sounds("combo1"), 1);
    EXPECT_TRUE(SettleAll());
}

TEST_F(PieceGoalTest, APlainPieceToldToSkipItsBurstStillCompletesIt) {
    PlayPattern();
    // The skip has to be set before the burst, because it changes what that burst does.
    PieceAt(0, 0)->BonusSkip();
    BurstAt(0, 0);
    // No effect and no sound, but the cell's completion runs: the board settles.
    EXPECT_EQ(Effects("PieceEffect"), 0);
    EXPECT_EQ(Sounds("combo1"), 0);
    EXPECT_FALSE(Cell(0, 0)->m_ItemScoreDelay);
    EXPECT_TRUE(SettleAll());
    EXPECT_EQ(PieceAt(0, 0), nullptr);
}

TEST_F(PieceGoalTest, ASecondCallOfACompletionIsLoggedAndDropped) {
    PlayPattern();
    int calls = 0;
    // Once wraps the callback, and the piece passed with it supplies the kind and cell named in
    // the log line, here Normal at (3, 5).
    const Item::Complete once = special_piece::Once([&] { ++calls; }, *PieceAt(3, 5));
    engine::Log::Capture log;
    once();
    // The capture is open before the first call, so this shows that a single completion logs no
    // such error. Only the repeat below does, and it leaves the counter at 1.
    EXPECT_FALSE(log.Contains("completion called twice", engine::LogLevel::Error));
    once();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains("completion called twice: Normal at (3, 5)", engine::LogLevel::Error));
}
