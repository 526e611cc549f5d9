// The stage pieces' own bursts (effects, sounds, goal credits), the mystery box's opening,
// keys without cages, the food's take at its exit, and the live counts: they follow the
// enabled objects, a flying copy is never counted, and an empty board counts nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ability_fixture.h"
#include "match/bonus_fixture.h"
#include "pieces/ChameleonItem.h"
#include "pieces/DonutItem.h"
#include "pieces/FoodItem.h"
#include "pieces/JellyBearItem.h"
#include "pieces/KeyItem.h"
#include "pieces/MysteryItem.h"
#include "pieces/SpiralItem.h"
#include "pieces/TimeBombItem.h"
#include "platform/render/SpriteRenderer.h"
#include "storage/DataManager.h"

using namespace matchtest;

namespace {

class StagePieceTest : public AbilityTest {
protected:
    // Reports of that goal kind the keeper received.
    int Credited(MissionType type, MissionKind kind) const {
        int n = 0;
        for (const auto& r : recorded::GoalReports()) n += r.type == type && r.kind == kind ? 1 : 0;
        return n;
    }
    // Goal reports other than score.
    int GoalReports() const {
        int n = 0;
        for (const auto& r : recorded::GoalReports()) n += r.type != MissionType::Score ? 1 : 0;
        return n;
    }
};

struct BurstRow {
    ItemType kind;
    ColorType color;
    ItemType blast;         // what hit it (None: a match)
    const char* effect;     // its own effect
    bool lineFlash;         // also the white line-blast flash
    const char* sound;      // nullptr: none
    MissionType creditType;
    MissionKind creditKind;  // None: no goal credit
};

const BurstRow kBursts[] = {
    {ItemType::Mystery, ColorType::BLUE, ItemType::None, "MysteryEffect", false, "combo1", MissionType::OrderN, MissionKind::None},
    {ItemType::Donut, ColorType::None, ItemType::None, "DonutEffect", false, "holycup_destroy", MissionType::OrderN, MissionKind::Donut},
    {ItemType::Donut, ColorType::None, ItemType::Line_X, "DonutEffect", true, "holycup_destroy", MissionType::OrderN, MissionKind::Donut},
    {ItemType::Spiral, ColorType::None, ItemType::Bomb, "SpiralEffect", false, "spiral_destroy", MissionType::OrderN, MissionKind::Spiral},
    {ItemType::Key, ColorType::RED, ItemType::None, "BrustEffect", false, "combo1", MissionType::OrderN, MissionKind::None},
    {ItemType::TimeBomb, ColorType::GREEN, ItemType::None, "TimeBombEffect", false, "timebomb_destroy", MissionType::OrderS, MissionKind::TimeBomb},
    {ItemType::JellyBear, ColorType::YELLOW, ItemType::None, "BrustEffet_NotPiece", false, "bear_destroy", MissionType::Bear, MissionKind::Bear},
    {ItemType::Chameleon, ColorType::PURPLE, ItemType::None, "ChameleonEffect", false, nullptr, MissionType::OrderN, MissionKind::None},
    {ItemType::Chameleon, ColorType::PURPLE, ItemType::Line_Y, "ChameleonEffect", true, nullptr, MissionType::OrderN, MissionKind::None},
};

}  // namespace

TEST_F(StagePieceTest, EachKindBurstsWithItsEffectSoundAndGoalCredit) {
    for (const BurstRow& row : kBursts) {
        SCOPED_TRACE(std::string(engine::EnumName(row.kind)) + " hit by " + std::string(engine::EnumName(row.blast)));
        TearDown();
        SetUp();
        PlayPattern();
        Item* piece = Put(4, 4, row.kind, row.color);
        ASSERT_NE(piece, nullptr);
        Cell(4, 4)->Brust(false, 0.0f, true, false, row.blast);
        ASSERT_TRUE(SettleAll());
        const auto own = EffectsNamed(row.effect);
        ASSERT_EQ(own.size(), 1u);
        if (row.kind == ItemType::Mystery) {
            EXPECT_EQ(own[0].index, static_cast<int>(row.color) - 1);
        }
        if (row.kind == ItemType::Key) {
            EXPECT_EQ(own[0].color, row.color);
        }
        const auto flashes = EffectsNamed("LineBombEffect");
        ASSERT_EQ(flashes.size(), row.lineFlash ? 1u : 0u);
        if (row.lineFlash) {
            EXPECT_EQ(flashes[0].color, ColorType::None);
        }
        if (row.sound != nullptr) {
            EXPECT_EQ(Sounds(row.sound), 1);
        }
        EXPECT_EQ(Effects("PieceEffect"), 0);
        const int credits = row.creditKind == MissionKind::None ? 0 : 1;
        EXPECT_EQ(Credited(row.creditType, row.creditKind), credits);
        EXPECT_EQ(GoalReports(), credits);
    }
}

TEST_F(StagePieceTest, ABurstChameleonWithoutEffectsShowsNeither) {
    // A chameleon eaten by a jelly monster bursts with its effects off.
    PlayPattern();
    Item* chameleon = Put(4, 4, ItemType::Chameleon, ColorType::RED);
    chameleon->m_BrustEffect = false;
    Cell(4, 4)->Brust(false, 0.0f, true, false, ItemType::Line_X);
    ASSERT_TRUE(SettleAll());
    EXPECT_EQ(Effects("ChameleonEffect"), 0);
    EXPECT_EQ(Effects("LineBombEffect"), 0);
}

TEST_F(StagePieceTest, AMysteryBoxOpensIntoTheDrawnOutcomeInItsColour) {
    struct Case {
        MysteryItemType outcome;
        ItemType piece;
        PanelType layer;  // Default_Full: none added
    };
    const Case cases[] = {
        {MysteryItemType::Normal, ItemType::Normal, PanelType::Default_Full},
        {MysteryItemType::Bomb, ItemType::Bomb, PanelType::Default_Full},
        {MysteryItemType::TimeBomb, ItemType::TimeBomb, PanelType::Default_Full},
        {MysteryItemType::Chameleon, ItemType::Chameleon, PanelType::Default_Full},
        {MysteryItemType::Normal_Ice, ItemType::Normal, PanelType::Ice_Cage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.outcome)));
        TearDown();
        SetUp();
        PlayPattern();
        MysteryData table;
        table.List_Prob[0][static_cast<std::size_t>(c.outcome)] = 1;
        table.InitTotal();
        scene->items->m_MysteryData = table;
        Item* box = Put(4, 4, ItemType::Mystery, ColorType::PURPLE);
        BurstAt(4, 4);
        // The box stays on its cell, shown, until it is replaced 0.2 s after its burst.
        backend->Step();
        EXPECT_EQ(PieceAt(4, 4), box);
        ASSERT_TRUE(SettleAll());
        Item* outcome = PieceAt(4, 4);
        ASSERT_NE(outcome, nullptr);
        EXPECT_EQ(outcome->m_ItemType, c.piece);
        EXPECT_EQ(outcome->m_Color, ColorType::PURPLE);
        EXPECT_EQ(Cell(4, 4)->GetPanel(c.layer) != nullptr, c.layer != PanelType::Default_Full);
        // The box itself credits nothing.
        EXPECT_EQ(GoalReports(), 0);
    }
}

TEST_F(StagePieceTest, AKeyBurstWithoutBottleCagesCompletesAndChangesNothing) {
    PlayPattern();
    Put(4, 4, ItemType::Key, ColorType::RED);
    ASSERT_TRUE(Board::m_ListBottlePanel.empty());
    BurstAt(4, 4);
    ASSERT_TRUE(SettleAll());
    EXPECT_EQ(PieceAt(4, 4), nullptr);
    EXPECT_EQ(KeyItem::m_Count, 0);
}

TEST_F(StagePieceTest, FoodLeavesAtItsExitAfterTheBubbleHasFaded) {
    const Legend legend = {{'F', Piece(ItemType::Misson_Food3, ColorType::None, {Layer(PanelType::FoodArrive)})}};
    Play({"RGB", "GFR"}, false, legend);
    auto* food = dynamic_cast<FoodItem*>(PieceAt(1, 1));
    ASSERT_NE(food, nullptr);
    ASSERT_NE(food->Bubble.get(), nullptr);
    EXPECT_FLOAT_EQ(food->Bubble->color.a, 0.7f);
    EXPECT_EQ(FoodItem::m_Count, 1);
    // A burst asked of a food piece completes at once and plays nothing.
    const std::int64_t start = engine::Time::timeMicros();
    Cell(1, 1)->Take();
    EXPECT_EQ(Sounds("object_down"), 1);
    backend->Step();
    EXPECT_LT(food->Bubble->color.a, 1.0f);
    ASSERT_TRUE(backend->RunUntil([&] { return !Cell(1, 1)->m_ItemBrusting; }, 3.0f));
    // 0.7 s of fading, then the cell's own wait before the piece goes.
    EXPECT_GE(engine::Time::timeMicros() - start, Micros(0.7f));
    EXPECT_EQ(PieceAt(1, 1), nullptr);
    EXPECT_EQ(Credited(MissionType::Food, MissionKind::MintCake), 1);
    EXPECT_EQ(FoodItem::m_Count, 0);
}

TEST_F(StagePieceTest, LiveCountsFollowTheBoardAndNeverCountAFlyingCopy) {
    PlayPattern();
    Put(0, 0, ItemType::Mystery, ColorType::RED);
    Put(1, 0, ItemType::Donut, ColorType::None);
    Put(2, 0, ItemType::Spiral, ColorType::None);
    Put(3, 0, ItemType::Key, ColorType::RED);
    Put(4, 0, ItemType::TimeBomb, ColorType::RED);
    Put(5, 0, ItemType::JellyBear, ColorType::RED);
    Put(6, 0, ItemType::Chameleon, ColorType::RED);
    auto counts = [] {
        return std::vector<int>{MysteryItem::m_Count,  DonutItem::m_Count,     SpiralItem::m_Count,
                                KeyItem::m_Count,      TimeBombItem::m_Count,  JellyBearItem::m_Count,
                                ChameleonItem::m_Count};
    };
    EXPECT_EQ(counts(), std::vector<int>(7, 1));
    // Free copies (the pieces a merge or a monster's meal send flying) stay out of the count.
    std::vector<Item*> copies;
    for (int x = 0; x < 7; ++x) copies.push_back(Cell(x, 0)->CreateItem(PieceAt(x, 0)->m_ItemType, PieceAt(x, 0)->m_Color));
    EXPECT_EQ(counts(), std::vector<int>(7, 1));
    for (Item* copy : copies) copy->Destroy();
    EXPECT_EQ(counts(), std::vector<int>(7, 1));
    // Every object back in the pool: nothing is counted.
    for (int x = 0; x < 7; ++x) Cell(x, 0)->ItemDestroy();
    EXPECT_EQ(counts(), std::vector<int>(7, 0));
}

TEST_F(StagePieceTest, AMergeThatFliesABearIntoItsSpecialPieceCountsTheBearOnce) {
    const Legend legend = {{'J', Piece(ItemType::JellyBear, ColorType::RED)}};
    Play({"RRJR", "GBGB"}, false, legend);
    ASSERT_EQ(JellyBearItem::m_Count, 1);
    Cell(1, 0)->m_MatchingCheck = true;
    scene->match->SetStep(StepType::Matching);
    // While the run merges, its bear flies as a copy: still one bear alive until it bursts.
    backend->Step();
    EXPECT_LE(JellyBearItem::m_Count, 1);
    ASSERT_TRUE(SettleAll());
    EXPECT_EQ(JellyBearItem::m_Count, 0);
}

namespace {
class MysteryBonusTest : public BonusTest {};
}  // namespace

TEST_F(MysteryBonusTest, BonusTimeEndsOnABoardWithMysteryBoxes) {
    // With the shipped table a box may open into a cage or a bread block; their hits must
    // not keep the board from settling.
    for (int seed : {18, 25, 36}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TearDown();
        SetUp();
        engine::Random::InitState(static_cast<std::uint32_t>(seed));
        scene->items->m_MysteryData = DataManager::LoadMysteryData(0);
        std::vector<std::string> rows = Calm();
        rows[2][2] = 'm';
        rows[4][5] = 'm';
        rows[6][3] = 'm';
        StartBonusTime(ClearedStage(rows, 5, {{'m', Piece(ItemType::Mystery, ColorType::RED)}}), true);
        EXPECT_TRUE(RunUntilClear(30.0f));
    }
}
