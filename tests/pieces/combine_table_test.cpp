// The combination matrix: which kinds each piece combines with, and for every pair of the
// plain and special pieces (and the rainbow's other partners) swapped through the real swap:
// which piece decides, which ability starts, and when the deciding cell's completion runs
// (at once, in the next frame, or by the ability); every completion runs once. (What the
// owl's combinations do is tested with the owl.)
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ability_fixture.h"

using namespace matchtest;

namespace {

// Each of these 19 kinds is offered to every piece in the acceptance test, so a kind left out here
// is never checked as a partner. Some, such as Donut and Spiral, are accepted by no piece in the
// table and are listed to prove the refusal.
constexpr ItemType kAllKinds[] = {
    ItemType::Normal,    ItemType::Butterfly,   ItemType::Line_X,       ItemType::Line_Y,       ItemType::Line_C,
    ItemType::Bomb,      ItemType::Rainbow,     ItemType::Donut,        ItemType::Spiral,       ItemType::JellyBear,
    ItemType::TimeBomb,  ItemType::Mystery,     ItemType::Chameleon,    ItemType::JellyMon,     ItemType::Ghost,
    ItemType::Key,       ItemType::BonusCross,  ItemType::BonusBomb,    ItemType::Misson_Food1,
};

using Kinds = std::set<ItemType>;

// The partner kinds each kind of this family accepts.
const std::map<ItemType, Kinds>& Accepted() {
    // Acceptance is one-sided. A line takes only butterflies and lines, while the cross and the
    // bomb take lines, so for Line_Y with Line_C only the cross accepts and it decides, whichever
    // of the two was pressed. This set is declared before the table because the table copies it
    // when it is built.
    static const Kinds lines = {ItemType::Butterfly, ItemType::Line_X, ItemType::Line_Y};
    static const std::map<ItemType, Kinds> table = {
        {ItemType::Normal, {}},
        {ItemType::Line_X, lines},
        {ItemType::Line_Y, lines},
        {ItemType::Line_C, {ItemType::Butterfly, ItemType::Line_X, ItemType::Line_Y, ItemType::Line_C}},
        {ItemType::Bomb, {ItemType::Butterfly, ItemType::Line_X, ItemType::Line_Y, ItemType::Line_C, ItemType::Bomb}},
        {ItemType::Rainbow,
         {ItemType::Normal, ItemType::Butterfly, ItemType::Line_X, ItemType::Line_Y, ItemType::Line_C, ItemType::Bomb,
          ItemType::Rainbow, ItemType::JellyBear, ItemType::TimeBomb, ItemType::Mystery, ItemType::Chameleon,
          ItemType::JellyMon, ItemType::Key}},
        {ItemType::Ghost,
         {ItemType::Normal, ItemType::Butterfly, ItemType::Line_X, ItemType::Line_Y, ItemType::Line_C, ItemType::Bomb,
          ItemType::Rainbow, ItemType::JellyBear, ItemType::TimeBomb, ItemType::Mystery, ItemType::Chameleon,
          ItemType::JellyMon, ItemType::Key}},
        {ItemType::BonusCross, {}},
        {ItemType::BonusBomb, {}},
    };
    return table;
}

// Flight: one butterfly flies off in the butterfly's colour; Flights3: the butterfly pair's
// three.
enum class Ability {
    None, LineLine, CrossLine, BombLine, BombCross, BombBomb, ColorStrike, Conversion, RainbowRainbow, Flight, Flights3
};
// Counted from the frame in which the deciding cell is first seen bursting: no time at all,
// exactly one frame, or the seconds given in the row.
enum class When { AtOnce, NextFrame, ByAbility };

struct PairRow {
    ItemType a;  // pressed
    ItemType b;  // dragged onto
    // Picks the cell as well as the piece: A stands at (4, 4) and B at (5, 4).
    char decider;  // 'A', 'B' or '-' (a plain trade)
    Ability ability;
    When when;
    // Read only for ByAbility; the other rows hold 0 here.
    float seconds;  // ByAbility: after the combination
};

// When both pieces accept each other, the pressed one decides, as in Line_X onto Line_Y. When only
// one accepts, that one decides from either side, so Bomb onto Rainbow is marked B. When neither
// accepts, the row is a plain trade.
const PairRow kRows[] = {
    {ItemType::Normal, ItemType::Normal, '-', Ability::None, When::AtOnce, 0},
    {ItemType::Line_X, ItemType::Normal, '-', Ability::None, When::AtOnce, 0},
    {ItemType::Line_C, ItemType::Normal, '-', Ability::None, When::AtOnce, 0},
    {ItemType::Bomb, ItemType::Normal, '-', Ability::None, When::AtOnce, 0},
    {ItemType::Line_X, ItemType::Line_X, 'A', Ability::LineLine, When::NextFrame, 0},
    {ItemType::Line_X, ItemType::Line_Y, 'A', Ability::LineLine, When::NextFrame, 0},
    {ItemType::Line_Y, ItemType::Line_X, 'A', Ability::LineLine, When::NextFrame, 0},
    {ItemType::Line_Y, ItemType::Line_Y, 'A', Ability::LineLine, When::NextFrame, 0},
    {ItemType::Line_C, ItemType::Line_X, 'A', Ability::CrossLine, When::NextFrame, 0},
    {ItemType::Line_Y, ItemType::Line_C, 'B', Ability::CrossLine, When::NextFrame, 0},
    {ItemType::Line_C, ItemType::Line_C, 'A', Ability::CrossLine, When::NextFrame, 0},
    {ItemType::Bomb, ItemType::Line_X, 'A', Ability::BombLine, When::ByAbility, 1.6f},
    {ItemType::Line_Y, ItemType::Bomb, 'B', Ability::BombLine, When::ByAbility, 1.6f},
    {ItemType::Bomb, ItemType::Line_C, 'A', Ability::BombCross, When::ByAbility, 1.6f},
    {ItemType::Line_C, ItemType::Bomb, 'B', Ability::BombCross, When::ByAbility, 1.6f},
    {ItemType::Bomb, ItemType::Bomb, 'A', Ability::BombBomb, When::ByAbility, 0.91f},
    {ItemType::Rainbow, ItemType::Normal, 'A', Ability::ColorStrike, When::ByAbility, 2.6f},
    {ItemType::Normal, ItemType::Rainbow, 'B', Ability::ColorStrike, When::ByAbility, 2.6f},
    {ItemType::Rainbow, ItemType::JellyBear, 'A', Ability::ColorStrike, When::ByAbility, 2.6f},
    {ItemType::Rainbow, ItemType::TimeBomb, 'A', Ability::ColorStrike, When::ByAbility, 2.6f},
    {ItemType::Rainbow, ItemType::Mystery, 'A', Ability::ColorStrike, When::ByAbility, 2.6f},
    {ItemType::Rainbow, ItemType::Chameleon, 'A', Ability::ColorStrike, When::ByAbility, 2.6f},
    {ItemType::Rainbow, ItemType::JellyMon, 'A', Ability::ColorStrike, When::ByAbility, 2.6f},
    {ItemType::Key, ItemType::Rainbow, 'B', Ability::ColorStrike, When::ByAbility, 2.6f},
    {ItemType::Rainbow, ItemType::Line_X, 'A', Ability::Conversion, When::NextFrame, 0},
    {ItemType::Line_Y, ItemType::Rainbow, 'B', Ability::Conversion, When::NextFrame, 0},
    {ItemType::Rainbow, ItemType::Line_C, 'A', Ability::Conversion, When::NextFrame, 0},
    {ItemType::Bomb, ItemType::Rainbow, 'B', Ability::Conversion, When::NextFrame, 0},
    {ItemType::Rainbow, ItemType::Rainbow, 'A', Ability::RainbowRainbow, When::ByAbility, 1.0f},
    {ItemType::Line_X, ItemType::Butterfly, 'A', Ability::Flight, When::AtOnce, 0},
    {ItemType::Butterfly, ItemType::Line_Y, 'B', Ability::Flight, When::AtOnce, 0},
    {ItemType::Line_C, ItemType::Butterfly, 'A', Ability::Flight, When::AtOnce, 0},
    {ItemType::Butterfly, ItemType::Bomb, 'B', Ability::Flight, When::AtOnce, 0},
    {ItemType::Rainbow, ItemType::Butterfly, 'A', Ability::Conversion, When::NextFrame, 0},
    {ItemType::Butterfly, ItemType::Butterfly, 'A', Ability::Flights3, When::AtOnce, 0},
    {ItemType::Rainbow, ItemType::Donut, '-', Ability::None, When::AtOnce, 0},
    {ItemType::Spiral, ItemType::Rainbow, '-', Ability::None, When::AtOnce, 0},
    {ItemType::Rainbow, ItemType::Misson_Food1, '-', Ability::None, When::AtOnce, 0},
    {ItemType::Rainbow, ItemType::BonusBomb, '-', Ability::None, When::AtOnce, 0},
    {ItemType::BonusCross, ItemType::Rainbow, '-', Ability::None, When::AtOnce, 0},
};

// A colour for a piece of that kind in the pair: none for colourless kinds, otherwise one
// the board pattern does not use, so a trade never makes a run.
ColorType PairColor(ItemType kind, bool first) {
    switch (kind) {
        case ItemType::Rainbow:
        case ItemType::Ghost:
        case ItemType::Donut:
        case ItemType::Spiral:
        case ItemType::Misson_Food1:
        case ItemType::BonusBomb:
        case ItemType::BonusCross: return ColorType::None;
        // The pressed and the other piece get different colours, so a coloured effect also shows
        // which of the two it came from.
        default: return first ? ColorType::PURPLE : ColorType::ORANGE;
    }
}

std::string Name(ItemType kind) { return std::string(engine::EnumName(kind)); }

// EffectsAt counts recorded requests by name and place, and ExpectAbility uses it with the sound
// counts to recognise an ability by the traces it leaves. Both look at all that was recorded since
// the row's setup, so the board should have settled before ExpectAbility is called.
class CombineTableTest : public AbilityTest {
protected:
    // The recorded requests of the line effect of that name made at the cell.
    int EffectsAt(const std::string& name, const Board* cell, int index = -1) const {
        int n = 0;
        for (const EffectManager::Request& r : recorded::Effects()) {
            // Matching the position keeps out effects of the same name started from other cells. A
            // negative index accepts any index.
            n += r.name == name && r.pos == cell->GetBoardPos() && (index < 0 || r.index == index) ? 1 : 0;
        }
        return n;
    }

    // b: Swap_B's cell; butterflyColor: the colour of the pair's butterfly, if any.
    void ExpectAbility(Ability ability, const Board* b, ColorType butterflyColor = ColorType::None) {
        switch (ability) {
            case Ability::None:
                // A trade leaves no effect to look for, only this sound. The cell is not used
                // here, so the caller may pass null.
                EXPECT_EQ(Sounds("popup"), 1);
                break;
            case Ability::LineLine:
                EXPECT_EQ(EffectsAt("LineXEffect", b), 1);
                EXPECT_EQ(EffectsAt("LineYEffect", b), 1);
                // The missing diagonal effect is what sets two lines apart from a cross with a
                // line, which shows all three at the cell.
                EXPECT_EQ(EffectsAt("LineCEffect", b), 0);
                break;
            case Ability::CrossLine:
                EXPECT_EQ(EffectsAt("LineXEffect", b), 1);
                EXPECT_EQ(EffectsAt("LineYEffect", b), 1);
                EXPECT_EQ(EffectsAt("LineCEffect", b), 1);
                break;
            case Ability::BombLine:
                // BombLine and BombCross request the same effect at the same cell and differ only
                // in its index, 0 here and 1 for the cross.
                EXPECT_EQ(EffectsAt("CombineBrust_Sprite1", b, 0), 1);
                break;
            case Ability::BombCross:
                EXPECT_EQ(EffectsAt("CombineBrust_Sprite1", b, 1), 1);
                break;
            case Ability::BombBomb:
                EXPECT_EQ(EffectsAt("BombBigEffect", b), 1);
                EXPECT_EQ(Effects("RainbowX2Effect"), 0);
                break;
            case Ability::ColorStrike:
                EXPECT_EQ(Sounds("line_ready"), 1);
                EXPECT_GT(Effects("SetInfo"), 0);
                // ColorStrike and Conversion both come from a rainbow, so each case also requires
                // that the other's sound was not played.
                EXPECT_EQ(Sounds("tm"), 0);
                break;
            case Ability::Conversion:
                EXPECT_GT(Sounds("tm"), 0);
                EXPECT_EQ(Sounds("line_ready"), 0);
                break;
            case Ability::RainbowRainbow:
                EXPECT_EQ(EffectsAt("RainbowX2Effect", b), 1);
                break;
            case Ability::Flight: {
                const auto flights = EffectsNamed("ButterflyEffect");
                // This must be an ASSERT: it leaves the function before flights[0] is read from an
                // empty list.
                ASSERT_EQ(flights.size(), 1u);
                EXPECT_EQ(flights[0].color, butterflyColor);
                break;
            }
            case Ability::Flights3:
                EXPECT_EQ(Effects("ButterflyEffect"), 3);
                break;
        }
    }
};

}  // namespace

TEST_F(CombineTableTest, EachKindCombinesWithItsPartnersOnly) {
    PlayPattern();
    int x = 0;
    for (const auto& [kind, accepted] : Accepted()) {
        // Each of the table's nine kinds gets its own column in row 0, x from 0 to 8, so no piece
        // replaces an earlier one.
        Item* piece = Put(x++, 0, kind, PairColor(kind, true));
        ASSERT_NE(piece, nullptr) << Name(kind);
        for (ItemType partner : kAllKinds) {
            // Compares in both directions: a listed partner must be accepted and any other
            // refused, which makes 9 times 19 checks.
            EXPECT_EQ(piece->CheckCombine(partner), accepted.count(partner) == 1) << Name(kind) << " + " << Name(partner);
        }
    }
}

TEST_F(CombineTableTest, EverySwappedPairDecidesStartsAndCompletesAsTheTableSays) {
    for (const PairRow& row : kRows) {
        SCOPED_TRACE(Name(row.a) + " pressed onto " + Name(row.b));
        // Each row starts on a fresh board. The checks below use exact counts, such as one popup
        // sound, and traces of the previous row would spoil them.
        TearDown();
        SetUp();
        PlayPattern();
        Item* a = Put(4, 4, row.a, PairColor(row.a, true));
        Item* b = Put(5, 4, row.b, PairColor(row.b, false));
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        // Null stands for a plain trade and selects the shorter branch below.
        Board* decider = row.decider == 'A' ? Cell(4, 4) : row.decider == 'B' ? Cell(5, 4) : nullptr;
        // Opened before the swap so that it covers every completion of the row, including those
        // that run while the board settles.
        engine::Log::Capture log;
        // The pair is set before Switching starts. Swap_B also fixes where the ability shows: its
        // effects are looked for at (5, 4) even when the piece at (4, 4) decides.
        Item::Swap_A = a;
        Item::Swap_B = b;
        scene->match->Switching(a, b);

        if (decider == nullptr) {
            // The chosen colours make no run, so the trade is undone. Once switching has ended,
            // both pieces must be back in their first cells and neither may be bursting.
            ASSERT_TRUE(backend->RunUntil([&] { return !scene->match->IsSwitching(); }, 2.0f));
            EXPECT_EQ(PieceAt(4, 4), a);
            EXPECT_EQ(PieceAt(5, 4), b);
            EXPECT_FALSE(Cell(4, 4)->m_ItemBrusting);
            EXPECT_FALSE(Cell(5, 4)->m_ItemBrusting);
            ExpectAbility(row.ability, nullptr);
            continue;
        }

        // The combination starts when the pressed piece has flown onto its partner.
        ASSERT_TRUE(backend->RunUntil([&] { return decider->m_ItemBrusting; }, 2.0f));
        // Taken as soon as the burst is seen, so the flight of the pressed piece is not part of
        // the measured time.
        const std::int64_t combined = engine::Time::timeMicros();
        // The decider remembers the kind of the other piece. For Line_Y onto Bomb the decider is
        // the cell at (5, 4), and its piece must hold Line_Y.
        EXPECT_EQ(decider->m_Item->m_Conbinetype, decider == Cell(4, 4) ? row.b : row.a);
        // The pressed piece plays no burst effect and hits no neighbours.
        EXPECT_FALSE(a->m_BrustEffect);
        // Checked on the pressed piece whichever one decides, so it holds for the rows marked B
        // too.
        EXPECT_FALSE(a->m_BrustArround);
        const std::int64_t done = CompletedAfter(decider, combined);
        switch (row.when) {
            case When::AtOnce: EXPECT_EQ(done, 0); break;
            case When::NextFrame: EXPECT_EQ(done, kFrameMicros); break;
            // The time must match exactly, with no tolerance: a bomb with a line has to complete
            // Micros(1.6f) after the combination, not a frame sooner or later.
            case When::ByAbility: EXPECT_EQ(done, Micros(row.seconds)); break;
        }
        // Settling comes before the ability check so that effects and sounds that start after the
        // combination are counted as well.
        EXPECT_TRUE(SettleAll());
        // The last argument is the butterfly's colour, purple if it was pressed and orange if it
        // was the partner. Only the Flight case reads it, so its value does not matter for pairs
        // without a butterfly.
        ExpectAbility(row.ability, Cell(5, 4),
                      row.a == ItemType::Butterfly ? PairColor(row.a, true) : PairColor(row.b, false));
        EXPECT_FALSE(log.Contains("completion called twice", engine::LogLevel::Error));
    }
}
