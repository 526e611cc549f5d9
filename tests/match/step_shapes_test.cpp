// The Matching step's shape passes: which piece a run earns, which cell receives it, and
// what of a drawn shape bursts. Boards without refill, so the result is exactly the shape's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "move_fixture.h"
#include "pieces/JellyMon.h"
#include "shell/stage/SoundManager.h"
#include "shell/stage/UI_ThreeMatch.h"

using namespace matchtest;

namespace {

struct ShapeCase {
    const char* name;
    std::vector<std::string> picture;
    // The cells a kept move (or a landing) marked for checking.
    std::vector<std::pair<int, int>> tested;
    // The same area read back once the board has settled.
    std::vector<std::string> after;
    // Merge sound of the shape ("" for none).
    const char* sound;
};

const Legend kMystery = {{'M', Piece(ItemType::Mystery, ColorType::RED)}};

const std::vector<ShapeCase> kShapes = {
    {"HorizontalFourMakesColumnLine", {"RRRR"}, {{1, 0}}, {".y.."}, "4m"},
    {"VerticalFourMakesRowLine", {"R", "R", "R", "R"}, {{0, 2}}, {".", ".", "x", "."}, "4m"},
    {"FiveMakesRainbow", {"RRRRR"}, {{2, 0}}, {"..w.."}, "5m"},
    {"FiveWinsOverACrossingColumn", {"..R..", "..R..", "RRRRR"}, {{2, 2}}, {".....", ".....", "..w.."}, "5m"},
    {"LMakesBomb", {"R..", "R..", "RRR"}, {{0, 2}}, {"...", "...", "b.."}, "6m"},
    {"TMakesCross", {"RRR", ".R.", ".R."}, {{1, 0}}, {".c.", "...", "..."}, "6m"},
    {"PlusMakesCross", {".R.", "RRR", ".R."}, {{1, 1}}, {"...", ".c.", "..."}, "6m"},
    {"SquareMakesButterfly", {"RR", "RR"}, {{0, 0}}, {"f.", ".."}, "4m"},
    // The square pass comes before the plain run: the run's third cell stays.
    {"SquareBeforeRunOfThree", {"RRR", "RR."}, {{0, 0}}, {"f.R", "..."}, "4m"},
    // A run of four through the tested cell comes before the square.
    {"RunOfFourBeforeSquare", {"RRRR", "RR.."}, {{0, 0}}, {"y...", "RR.."}, "4m"},
    // Only the tested cell's own partners count: from the end of an arm an L is a run of three.
    {"LTestedAtArmEndIsPlainRun", {"R..", "R..", "RRR"}, {{2, 2}}, {"R..", "R..", "..."}, ""},
    {"RunOfThreeMakesNothing", {"RRRG"}, {{1, 0}}, {"...G"}, ""},
    // Two tested cells of one run qualify for the same shape: the lower index receives.
    {"LowestIndexWinsWithinAShape", {"RRRR"}, {{2, 0}, {1, 0}}, {".y.."}, "4m"},
    // The lower-index cell (4,0) would make a plain run that takes (4,2) with it; the five
    // through (4,2) is worth more and is claimed first, its vertical partners included.
    {"MostValuableShapeOnTheBoardFirst", {"....R", "....R", "RRRRR"}, {{4, 0}, {4, 2}},
     {".....", ".....", "....w"}, "5m"},
};

class ShapeTest : public MoveTest, public ::testing::WithParamInterface<ShapeCase> {};

}  // namespace

TEST_P(ShapeTest, EarnsItsPieceOnTheReceivingCell) {
    const ShapeCase& c = GetParam();
    Play(c.picture, false);
    Check(c.tested);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Picture(static_cast<int>(c.after[0].size()), static_cast<int>(c.after.size())), c.after);
    const std::vector<std::string> sounds = recorded::EffectClips();
    const bool merged = std::find(sounds.begin(), sounds.end(), std::string(c.sound)) != sounds.end();
    EXPECT_EQ(merged, std::string(c.sound).size() > 0);
    ExpectPiecesInPlace();
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<ShapeCase>& p) { return p.param.name; });

TEST_F(MoveTest, EarnedPieceCarriesTheRunColourAndItsCreateScoreOnly) {
    Play({"BBBB"}, false);
    Check({{2, 0}});
    ASSERT_TRUE(Settle());
    const Item* line = PieceAt(2, 0);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->m_ItemType, ItemType::Line_Y);
    EXPECT_EQ(line->m_Color, ColorType::BLUE);
    // The merged pieces burst silently; the new piece shows its create score, once.
    ASSERT_EQ(recorded::ScoreTexts().size(), 1u);
    EXPECT_EQ(recorded::ScoreTexts()[0].score, line->CreateScore);
    EXPECT_EQ(scene->match->GameScore, line->CreateScore);
    EXPECT_EQ(recorded::EffectCount("ItemChangeEffect"), 1);
}

TEST_F(MoveTest, RainbowIsColourlessAndLeavesItsCellUnchecked) {
    Play({"GGGGG"}, false);
    Check({{2, 0}});
    ASSERT_TRUE(Settle());
    ASSERT_NE(PieceAt(2, 0), nullptr);
    EXPECT_EQ(PieceAt(2, 0)->m_Color, ColorType::None);
}

TEST_F(MoveTest, PieceWithAFollowUpPassesTheEarnedPieceToTheFirstBurstablePartner) {
    // The tested cell holds a mystery piece (it turns into something else): the line piece
    // goes to the first cell of the run in order, the nearest left partner.
    Play({"RRMR"}, false, kMystery);
    Check({{2, 0}});
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Letter(Cell(1, 0)), 'y');
    EXPECT_EQ(Letter(Cell(0, 0)), '.');
    EXPECT_EQ(Letter(Cell(3, 0)), '.');
    // The mystery piece was not hidden and stands replaced by its drawn outcome.
    EXPECT_NE(PieceAt(2, 0), nullptr);
    EXPECT_NE(Letter(Cell(2, 0)), 'm');
}

TEST_F(MoveTest, RunThatCannotBurstAnywhereStillBurstsButEarnsNothing) {
    Play({"RRRR"}, false);
    for (int x = 0; x < 4; ++x) PieceAt(x, 0)->m_Brust = false;
    Check({{1, 0}});
    ASSERT_TRUE(Settle());
    // No piece may burst: each burst turns into a hit on the (empty) layer stack.
    EXPECT_EQ(Row(0, 4), "RRRR");
    for (int x = 0; x < 4; ++x) EXPECT_EQ(Cell(x, 0)->m_NextItemType, ItemType::None);
}


TEST_F(MoveTest, HungryJellyMonsterEatsTheRunInsteadOfTheMerge) {
    const Legend monster = {{'J', Piece(ItemType::JellyMon, ColorType::RED)}};
    Play({"RRJR"}, false, monster);
    auto* jelly = dynamic_cast<JellyMon*>(PieceAt(2, 0));
    ASSERT_NE(jelly, nullptr);
    Check({{1, 0}});
    ASSERT_TRUE(Settle());
    // One bite per other piece of the run that could drop; no merge sound, no change effect.
    EXPECT_EQ(jelly->m_EatCnt, 3);
    const std::vector<std::string> sounds = recorded::EffectClips();
    EXPECT_EQ(std::find(sounds.begin(), sounds.end(), "4m"), sounds.end());
    EXPECT_EQ(recorded::EffectCount("ItemChangeEffect"), 0);
    EXPECT_EQ(Letter(Cell(1, 0)), 'y');
}

TEST_F(MoveTest, FullJellyMonsterLeavesTheNormalMerge) {
    const Legend monster = {{'J', Piece(ItemType::JellyMon, ColorType::RED)}};
    Play({"RRJR"}, false, monster);
    auto* jelly = dynamic_cast<JellyMon*>(PieceAt(2, 0));
    ASSERT_NE(jelly, nullptr);
    jelly->m_EatCnt = JellyMon::MaxEatCnt;
    Check({{1, 0}});
    ASSERT_TRUE(Settle());
    EXPECT_EQ(jelly->m_EatCnt, JellyMon::MaxEatCnt);
    const std::vector<std::string> sounds = recorded::EffectClips();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "4m"), sounds.end());
}
