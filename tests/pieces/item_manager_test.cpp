// The piece factory's spawn scheduler of the six stage-piece kinds and their live counts.
#include <gtest/gtest.h>

#include "pieces/ChameleonItem.h"
#include "pieces/DonutItem.h"
#include "pieces/FoodItem.h"
#include "pieces/KeyItem.h"
#include "pieces/MysteryItem.h"
#include "pieces/SpiralItem.h"
#include "pieces/TimeBombItem.h"
#include "support/BoardFixture.h"

using namespace matchtest;

// Drives the factory's yes-or-no spawn queries directly, without playing moves. SpawnStage returns
// a permissive stage, a test tightens the settings it studies, and BuildBoard followed by Init
// puts them in force. From there the IntervalApply calls stand in for kept moves and the IsCreate
// calls for refills. A yes is not a pure query: it uses up room in the current window, so the
// order of the expectations matters. The answers also depend on state outside the factory, namely
// the static m_Count of the piece classes and the match state.
class SpawnTest : public BoardTest {
protected:
    // Every stage-piece kind allowed in every column, up to 10 alive, one per window, no
    // interval; tests narrow what they look at.
    Stage SpawnStage(const std::vector<std::string>& picture = {"........."}) {
        // The letter b stands for a red piece under a Bottle_Cage. The default picture has none,
        // so a key query on it is refused whatever the key settings say.
        Stage s = MakeStage(picture, {{'b', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::Bottle_Cage)})}});
        for (Stage::LineFlags* line : {&s.SpiralSpawnLine, &s.DonutSpawnLine, &s.TimeBombSpawnLine, &s.MysterySpawnLine,
                                       &s.ChameleonSpawnLine, &s.KeySpawnLine}) {
            line->fill(true);
        }
        s.Spiral_MaxExist = s.Donut_MaxExist = s.TimeBomb_MaxExist = s.Mystery_MaxExist = s.Chameleon_MaxExist =
            s.Key_MaxExist = 10;
        s.Spiral_SpawnCnt = s.Donut_SpawnCnt = s.TimeBomb_SpawnCnt = s.Mystery_SpawnCnt = s.Chameleon_SpawnCnt =
            s.Key_SpawnCnt = 1;
        return s;
    }
    ItemManager* im() { return scene->items; }
};

// With an interval of 3, two applied moves are not enough and the third opens the window. The yes
// then closes it and restarts the count, so three more applies are needed before the next yes.
TEST_F(SpawnTest, TheIntervalCountsKeptMovesSinceTheLastMoveThatMadeOne) {
    Stage s = SpawnStage();
    s.Spiral_Interval = 3;
    scene->BuildBoard(s);
    im()->Init();
    const Board* bd = Cell(0, 0);
    EXPECT_FALSE(im()->IsCreateSpiral(bd, true));
    im()->Spiral_IntervalApply();
    im()->Spiral_IntervalApply();
    EXPECT_FALSE(im()->IsCreateSpiral(bd, true));
    im()->Spiral_IntervalApply();
    EXPECT_TRUE(im()->IsCreateSpiral(bd, true));  // the third kept move's refill
    EXPECT_FALSE(im()->IsCreateSpiral(bd, true));  // one per window
    im()->Spiral_IntervalApply();                  // the move that made one counts as 1
    im()->Spiral_IntervalApply();
    EXPECT_FALSE(im()->IsCreateSpiral(bd, true));
    im()->Spiral_IntervalApply();
    EXPECT_TRUE(im()->IsCreateSpiral(bd, true));
}

// The minimum overrides the window, but what it makes still counts against it. With SpawnCnt 3,
// two spirals come from the minimum and one more fits the window, giving 3. With SpawnCnt 1, the
// minimum still forces 2, and the window is then already overdrawn. The maximum of 4 is not
// reached in either pass.
TEST_F(SpawnTest, TheMinimumFillsUpThenTheWindowCapsTheRest) {
    for (int spawnCnt : {3, 1}) {
        SCOPED_TRACE("SpawnCnt " + std::to_string(spawnCnt));
        Stage s = SpawnStage();
        s.Spiral_MinExist = 2;
        s.Spiral_MaxExist = 4;
        s.Spiral_SpawnCnt = spawnCnt;
        scene->BuildBoard(s);
        im()->Init();
        ASSERT_EQ(SpiralItem::m_Count, 0);
        int made = 0;
        for (int x = 0; x < 9; ++x) {
            if (!im()->IsCreateSpiral(Cell(x, 0), true)) continue;
            // A yes creates nothing by itself. The piece has to be generated here so that m_Count
            // rises and the next query sees the minimum being met.
            Cell(x, 0)->GenItem(ItemType::Spiral, ColorType::None, 0, false, false, false);
            ++made;
        }
        EXPECT_EQ(made, spawnCnt == 3 ? 3 : 2);
        EXPECT_EQ(SpiralItem::m_Count, made);
    }
}

// The first half closes the columns of four kinds and compares top refills with creator spawns.
// The second reopens them, adds a cage and switches the match state.
TEST_F(SpawnTest, ColumnsBottleCagesAndBonusTime) {
    Stage s = SpawnStage();
    s.SpiralSpawnLine.fill(false);
    s.DonutSpawnLine.fill(false);
    s.TimeBombSpawnLine.fill(false);
    s.KeySpawnLine.fill(false);
    scene->BuildBoard(s);
    im()->Init();
    const Board* bd = Cell(4, 0);
    // A creator's spawn (istop false) ignores the column for spirals, time bombs and keys...
    EXPECT_FALSE(im()->IsCreateSpiral(bd, true));
    EXPECT_TRUE(im()->IsCreateSpiral(bd, false));
    EXPECT_TRUE(im()->IsCreateTimeBomb(bd, false));
    // ...never for donuts.
    EXPECT_FALSE(im()->IsCreateDonut(bd));
    // No bottle cage on the board: no key, whatever the settings.
    EXPECT_FALSE(im()->IsCreateKey(bd, false));

    s = SpawnStage({"....b...."});
    scene->BuildBoard(s);
    im()->Init();
    scene->match->m_MatchState = MatchState::BonusTime;
    // Refusals in BonusTime leave the windows unspent, which is why the same four queries say yes
    // once the state is back to Playing. Spirals and donuts are not held back by BonusTime.
    EXPECT_FALSE(im()->IsCreateTimeBomb(bd, true));
    EXPECT_FALSE(im()->IsCreateMystery(bd));
    EXPECT_FALSE(im()->IsCreateChameleon(bd));
    EXPECT_FALSE(im()->IsCreateKey(bd, true));
    EXPECT_TRUE(im()->IsCreateSpiral(bd, true));
    EXPECT_TRUE(im()->IsCreateDonut(bd));
    scene->match->m_MatchState = MatchState::Playing;
    EXPECT_TRUE(im()->IsCreateKey(bd, true));
    EXPECT_TRUE(im()->IsCreateMystery(bd));
    EXPECT_TRUE(im()->IsCreateChameleon(bd));
    EXPECT_TRUE(im()->IsCreateTimeBomb(bd, true));
}

// All intervals are 2 and two moves are applied before the second Init. Spirals, donuts and time
// bombs lose that progress and answer no, while mysteries and chameleons keep it and answer yes at
// once.
TEST_F(SpawnTest, AReplayRestartsOnlyTheSpiralDonutAndTimeBombWindows) {
    Stage s = SpawnStage();
    s.Spiral_Interval = s.Donut_Interval = s.TimeBomb_Interval = 2;
    s.Mystery_Interval = s.Chameleon_Interval = s.Key_Interval = 2;
    s.Key_MaxExist = 0;  // keys stay out of it
    scene->BuildBoard(s);
    im()->Init();
    for (int move = 0; move < 2; ++move) {
        im()->Donut_IntervalApply();
        im()->Spiral_IntervalApply();
        im()->TimeBomb_IntervalApply();
        im()->Mystery_IntervalApply();
        im()->Chameleon_IntervalApply();
        im()->Key_IntervalApply();
    }
    im()->Init();
    const Board* bd = Cell(0, 0);
    EXPECT_FALSE(im()->IsCreateSpiral(bd, true));
    EXPECT_FALSE(im()->IsCreateDonut(bd));
    EXPECT_FALSE(im()->IsCreateTimeBomb(bd, true));
    EXPECT_TRUE(im()->IsCreateMystery(bd));
    EXPECT_TRUE(im()->IsCreateChameleon(bd));
    EXPECT_FALSE(im()->IsCreateKey(bd, true));
    // The offered bookkeeping does what a yes does.
    im()->Mystery_IntervalApply();
    im()->Mystery_IntervalApply();
    // The yes above restarted the mystery count, so the two applies make a piece due again. This
    // call then spends that window without a query, and the next query has to be refused.
    im()->Mystery_ItemCreateApply();
    EXPECT_FALSE(im()->IsCreateMystery(bd));
}

TEST_F(SpawnTest, LiveCountsFollowThePiecesOnTheBoard) {
    Build({"........."});
    EXPECT_EQ(DonutItem::m_Count, 0);  // templates never count
    const std::vector<ItemType> kinds = {ItemType::Spiral,    ItemType::Donut, ItemType::TimeBomb,
                                         ItemType::Mystery,   ItemType::Key,   ItemType::Chameleon,
                                         ItemType::Misson_Food2};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const bool colourless = kinds[i] == ItemType::Spiral || kinds[i] == ItemType::Donut || kinds[i] == ItemType::Misson_Food2;
        Cell(static_cast<int>(i), 0)->GenItem(kinds[i], colourless ? ColorType::None : ColorType::Rnd, 0, false, false, false);
    }
    for (int n : {SpiralItem::m_Count, DonutItem::m_Count, TimeBombItem::m_Count, MysteryItem::m_Count, KeyItem::m_Count,
                  ChameleonItem::m_Count, FoodItem::m_Count}) {
        EXPECT_EQ(n, 1);
    }
    // Replacing a spiral with a spiral must release the old piece as well as count the new one; a
    // missed release would show as 2 here.
    Cell(0, 0)->GenItem(ItemType::Spiral, ColorType::None, 0, false, false, false);
    EXPECT_EQ(SpiralItem::m_Count, 1);
    Build({"........."});
    for (int n : {SpiralItem::m_Count, DonutItem::m_Count, TimeBombItem::m_Count, MysteryItem::m_Count, KeyItem::m_Count,
                  ChameleonItem::m_Count, FoodItem::m_Count}) {
        EXPECT_EQ(n, 0);
    }
}

// Clearing m_MysteryData first forces Init to load it, so the test does not depend on an earlier
// load.
TEST_F(SpawnTest, InitLoadsTheTablesOnceAndThePlainPiecesGoBackToThePool) {
    Build({"RGB", "w"}, {{'w', Piece(ItemType::Line_X, ColorType::RED)}});
    im()->m_MysteryData.reset();
    im()->Init();
    ASSERT_TRUE(im()->m_MysteryData.has_value());
    ASSERT_TRUE(im()->m_S_TreeData.has_value());
    // The 77 marks the copy in memory. A second load would overwrite it, so finding it after Init
    // shows that the table was kept.
    im()->m_MysteryData->List_Prob[0][0] = 77;
    im()->Init();
    EXPECT_EQ(im()->m_MysteryData->List_Prob[0][0], 77);

    Item* plain = PieceAt(0, 0);
    Item* line = PieceAt(0, 1);
    // Only the plain pieces are switched off, and the one checked for its parent now hangs under
    // the pool; the Line_X piece stays active. The cells still refer to their pooled pieces, as
    // the PieceAt(2, 0) lookup below relies on.
    im()->Init_ObjectPool_Item();
    EXPECT_FALSE(plain->gameObject()->activeSelf());
    EXPECT_FALSE(PieceAt(2, 0)->gameObject()->activeSelf());
    EXPECT_TRUE(line->gameObject()->activeSelf());
    EXPECT_EQ(plain->transform()->parent(), scene->pool->transform());
}
