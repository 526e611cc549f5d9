// The chameleon's colour change in its step (always another colour in play, from the change
// frames' second frame, marking its cell), and the owl: its targets (every plain piece up to
// three, never a caged or bursting one), its timetable, jam, and its combinations.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ability_fixture.h"
#include "pieces/ChameleonItem.h"
#include "pieces/GhostItem.h"

using namespace matchtest;

namespace {

class ChameleonOwlTest : public AbilityTest {
protected:
    // A board of keys in the pattern's colours (pieces that are no plain pieces and that
    // nothing around them breaks), with plain pieces on the listed cells.
    void KeyBoard(const std::vector<std::pair<int, int>>& plain, const Legend& legend = {}) {
        std::vector<std::string> rows = Pattern();
        for (auto& row : rows) {
            for (char& c : row) c = c == 'R' ? 'r' : c == 'G' ? 'g' : 'b';
        }
        for (const auto& [x, y] : plain) rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = 'P';
        Legend keys = {{'r', Piece(ItemType::Key, ColorType::RED)},
                       {'g', Piece(ItemType::Key, ColorType::GREEN)},
                       {'b', Piece(ItemType::Key, ColorType::BLUE)}};
        for (const auto& [c, cell] : legend) keys[c] = cell;
        Play(PlayStage(rows, keys), false);
    }
    int Count(ItemType kind) const {
        int n = 0;
        for (const Board* cell : scene->match->m_ListBoard) n += cell->m_Item && cell->m_Item->m_ItemType == kind ? 1 : 0;
        return n;
    }
    void RunFor(std::int64_t start, float seconds) {
        while (engine::Time::timeMicros() - start < Micros(seconds)) backend->Step();
    }
};

}  // namespace

TEST_F(ChameleonOwlTest, EveryChameleonTakesAnotherColourInPlayOncePerMove) {
    Stage stage = PlayStage(Pattern());
    stage.appearColor.fill(false);
    for (ColorType c : {ColorType::RED, ColorType::GREEN, ColorType::BLUE}) stage.appearColor[static_cast<std::size_t>(c) - 1] = true;
    Play(stage, false);
    auto* a = dynamic_cast<ChameleonItem*>(Put(1, 1, ItemType::Chameleon, ColorType::RED));
    auto* b = dynamic_cast<ChameleonItem*>(Put(6, 3, ItemType::Chameleon, ColorType::BLUE));
    BaseStep::isItemStep = true;
    scene->match->SetStep(StepType::TimeBomb);
    EXPECT_EQ(scene->match->m_StepType, StepType::Chameleon);
    // One change sound for the two (a clip plays once per frame).
    EXPECT_EQ(Sounds("magicbook_color_change"), 1);
    EXPECT_TRUE(a->IsRotate());
    // The change frames of the old colour, from their second frame on.
    EXPECT_EQ(a->SpriteAnim->currentFrame(), a->List_ChangeAnim[0][1]);
    EXPECT_EQ(b->SpriteAnim->currentFrame(), b->List_ChangeAnim[3][1]);
    ASSERT_TRUE(backend->RunUntil([&] { return scene->match->m_StepType != StepType::Chameleon; }, 3.0f));
    EXPECT_NE(a->m_Color, ColorType::RED);
    EXPECT_NE(b->m_Color, ColorType::BLUE);
    for (const ChameleonItem* c : {a, b}) {
        EXPECT_TRUE(c->m_Color == ColorType::RED || c->m_Color == ColorType::GREEN || c->m_Color == ColorType::BLUE);
        EXPECT_FALSE(c->IsRotate());
        // Idle again, looping the new colour's frames.
        EXPECT_TRUE(c->SpriteAnim->isPlaying());
        EXPECT_TRUE(c->SpriteAnim->loop);
    }
    // Their cells went back to matching; the gate shut after the decision.
    ASSERT_TRUE(SettleAll());
    EXPECT_FALSE(BaseStep::isItemStep);
}

TEST_F(ChameleonOwlTest, WithOneColourInPlayTheChameleonKeepsItAndTheStepEnds) {
    Stage stage = PlayStage(Pattern());
    stage.appearColor.fill(false);
    stage.appearColor[static_cast<std::size_t>(ColorType::RED) - 1] = true;
    Play(stage, false);
    Item* c = Put(1, 1, ItemType::Chameleon, ColorType::RED);
    BaseStep::isItemStep = true;
    scene->match->SetStep(StepType::Chameleon);
    ASSERT_TRUE(backend->RunUntil([&] { return scene->match->m_StepType != StepType::Chameleon; }, 3.0f));
    EXPECT_EQ(c->m_Color, ColorType::RED);
}

TEST_F(ChameleonOwlTest, TheOwlTurnsUpToThreePlainPiecesIntoBombsOnItsTimetable) {
    struct Case {
        std::vector<std::pair<int, int>> plain;
        int bombs;
    };
    const Case cases[] = {{{}, 0}, {{{1, 1}, {7, 7}}, 2}, {{{1, 1}, {7, 7}, {1, 7}}, 3}, {{{1, 1}, {7, 7}, {1, 7}, {7, 1}}, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.plain.size()) + " plain pieces");
        TearDown();
        SetUp();
        KeyBoard(c.plain);
        Put(4, 4, ItemType::Ghost, ColorType::None);
        const std::int64_t start = engine::Time::timeMicros();
        BurstAt(4, 4);
        EXPECT_EQ(Sounds("owl"), 1);
        EXPECT_TRUE(scene->match->SpecialEffect);
        RunFor(start, 0.95f);
        EXPECT_EQ(Effects("OwlEffect"), 0);
        RunFor(start, 1.05f);
        EXPECT_EQ(Effects("OwlEffect"), c.bombs);
        EXPECT_EQ(Sounds("lightning"), c.bombs > 0 ? 1 : 0);
        RunFor(start, 1.85f);
        EXPECT_EQ(Count(ItemType::Bomb), c.bombs);
        EXPECT_EQ(Count(ItemType::Normal), static_cast<int>(c.plain.size()) - c.bombs);
        // The owl hands back at 2.1 s, lifting the freeze; the bombs go off at 2.3 s.
        EXPECT_EQ(CompletedAfter(Cell(4, 4), start), Micros(2.1f));
        EXPECT_FALSE(scene->match->SpecialEffect);
        ASSERT_TRUE(SettleAll());
        EXPECT_EQ(Count(ItemType::Bomb), 0);
        EXPECT_EQ(Effects("BombEffect"), c.bombs);
    }
}

TEST_F(ChameleonOwlTest, TheOwlLeavesCagedAndBurstingPiecesAlone) {
    const Legend legend = {{'C', Piece(ItemType::Normal, ColorType::PURPLE, {Layer(PanelType::Ice_Cage)})}};
    KeyBoard({{1, 1}, {7, 7}, {1, 7}}, legend);
    Cell(7, 1)->ItemDestroy();
    Cell(7, 1)->GenPanel(PanelType::Ice_Cage, 1, 0, "");
    Cell(7, 1)->GenItem(ItemType::Normal, ColorType::PURPLE, 0, false, false, false);
    // (1, 7) is already bursting (held by a long delay).
    Cell(1, 7)->Brust(false, 5.0f, true, false, ItemType::None);
    Put(4, 4, ItemType::Ghost, ColorType::None);
    const std::int64_t start = engine::Time::timeMicros();
    BurstAt(4, 4);
    RunFor(start, 1.85f);
    EXPECT_EQ(Effects("OwlEffect"), 2);
    EXPECT_EQ(PieceAt(1, 1)->m_ItemType, ItemType::Bomb);
    EXPECT_EQ(PieceAt(7, 7)->m_ItemType, ItemType::Bomb);
    EXPECT_EQ(PieceAt(7, 1)->m_ItemType, ItemType::Normal);
    EXPECT_EQ(PieceAt(1, 7)->m_ItemType, ItemType::Normal);
}

TEST_F(ChameleonOwlTest, TheOwlDecidesItsCombinationsAndTwoOwlsDoNotCombine) {
    struct Case {
        ItemType pressed;
        ItemType onto;
        bool owlDecides;
    };
    const Case cases[] = {
        {ItemType::Ghost, ItemType::Normal, true},    {ItemType::Normal, ItemType::Ghost, true},
        {ItemType::Rainbow, ItemType::Ghost, true},   {ItemType::Ghost, ItemType::Line_X, true},
        {ItemType::Mystery, ItemType::Ghost, true},   {ItemType::Ghost, ItemType::Ghost, false},
        {ItemType::Ghost, ItemType::Donut, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.pressed)) + " onto " + std::string(engine::EnumName(c.onto)));
        TearDown();
        SetUp();
        KeyBoard({});
        auto color = [](ItemType k) {
            return k == ItemType::Ghost || k == ItemType::Rainbow || k == ItemType::Donut ? ColorType::None : ColorType::PURPLE;
        };
        Put(4, 4, c.pressed, color(c.pressed));
        Put(5, 4, c.onto, color(c.onto));
        Board* decider = Combine(4, 4, 5, 4);
        if (!c.owlDecides) {
            EXPECT_EQ(decider, nullptr);
            continue;
        }
        ASSERT_NE(decider, nullptr);
        EXPECT_NE(dynamic_cast<GhostItem*>(decider->m_Item.get()), nullptr);
        EXPECT_EQ(Sounds("owl"), 1);
        // The partner bursts by its own rules at once, without combining itself.
        Board* partner = decider == Cell(4, 4) ? Cell(5, 4) : Cell(4, 4);
        EXPECT_TRUE(partner->m_ItemBrusting);
        EXPECT_EQ(partner->m_Item->m_Conbinetype, ItemType::None);
        ASSERT_TRUE(SettleAll());
    }
}

TEST_F(ChameleonOwlTest, AnOwlOnJamSpreadsItToItsTargets) {
    KeyBoard({{1, 1}, {7, 7}});
    Put(4, 4, ItemType::Ghost, ColorType::None);
    Cell(4, 4)->JamPanelCreate(0.0f, false, false);
    backend->Step();
    ASSERT_TRUE(Cell(4, 4)->m_IsJamBoard);
    const std::int64_t start = engine::Time::timeMicros();
    BurstAt(4, 4);
    RunFor(start, 1.85f);
    backend->Step();
    EXPECT_TRUE(Cell(1, 1)->m_IsJamBoard);
    EXPECT_TRUE(Cell(7, 7)->m_IsJamBoard);
}
