// The jelly bear (its facing, its burst) and the jelly monster: eating until full, the full
// picture and glow after the eating frames, the selection by tapping, the jump onto a tapped
// cell with its blast and the new monster, and the drops that are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ability_fixture.h"
#include "pieces/JellyBearItem.h"
#include "pieces/JellyMon.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"

using namespace matchtest;

namespace {

class JellyTest : public AbilityTest {
protected:
    void Press(Item* item) {
        backend->PointerDown(item->gameObject());
        backend->Step();
    }
    void Release() {
        backend->PointerUp(engine::InputEvents::pointerPosition());
        backend->Step();
    }
    void Tap(Item* item) {
        Press(item);
        Release();
    }
    JellyMon* FullMonsterAt(int x, int y, ColorType color) {
        auto* monster = dynamic_cast<JellyMon*>(Put(x, y, ItemType::JellyMon, color));
        monster->CopyJellyMon(JellyMon::MaxEatCnt);
        return monster;
    }
    std::string BodySprite(const Item* piece) const {
        const engine::Sprite* s = piece->m_SpriteRender[0]->sprite;
        return s != nullptr ? s->name : std::string();
    }
};

}  // namespace

TEST_F(JellyTest, ABearFacesTheCellItsPiecesComeFrom) {
    struct Case {
        DROP_DIR drop;
        int y;
        float angle;
    };
    // From above: upright; from below: upside down; from the right: its top to the right; at the
    // head of a line (no feeding cell): upright.
    const Case cases[] = {{DROP_DIR::U, 4, 0.0f}, {DROP_DIR::D, 4, 180.0f}, {DROP_DIR::R, 4, 270.0f}, {DROP_DIR::U, 0, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.drop)) + " row " + std::to_string(c.y));
        TearDown();
        SetUp();
        Stage stage = PlayStage(Pattern());
        stage.DropDirs.assign(Stage::CellCount, {c.drop});
        Play(stage, false);
        Item* bear = Put(4, c.y, ItemType::JellyBear, ColorType::RED);
        EXPECT_NEAR(bear->m_SpriteRender[0]->transform()->localEulerAngles.z, c.angle, 0.01f);
    }
}

TEST_F(JellyTest, AHungryMonsterEatsItsRunsAndTurnsFullOnlyWhenItsFramesEnd) {
    // A run of four with the monster: it eats the three others.
    const Legend legend = {{'J', Piece(ItemType::JellyMon, ColorType::RED)}};
    std::vector<std::string> rows = Pattern();
    rows[0] = "RRJRGBRGB";
    Play(PlayStage(rows, legend), false);
    auto* monster = dynamic_cast<JellyMon*>(PieceAt(2, 0));
    ASSERT_NE(monster, nullptr);
    monster->m_EatCnt = 8;
    Check({{1, 0}});
    backend->Step();
    // Full as soon as the count passes 10, before the picture changes.
    EXPECT_EQ(monster->m_EatCnt, 11);
    EXPECT_TRUE(monster->m_IsFull());
    EXPECT_EQ(Sounds("jellymon_eat"), 1);
    EXPECT_FALSE(monster->TouchEffect->activeSelf());
    ASSERT_TRUE(SettleAll());
    EXPECT_EQ(PieceAt(2, 0), monster);
    ASSERT_TRUE(backend->RunUntil([&] { return monster->TouchEffect->activeSelf(); }, 2.0f));
    EXPECT_EQ(BodySprite(monster), "jellymon_01_full");
    // A full monster eats nothing more: its next run is an ordinary one.
    EXPECT_EQ(Sounds("4m"), 0);
}

TEST_F(JellyTest, TappingAFullMonsterSelectsItAndTappingAnyFullOneCancels) {
    PlayPattern();
    JellyMon* a = FullMonsterAt(2, 2, ColorType::RED);
    JellyMon* b = FullMonsterAt(6, 6, ColorType::BLUE);
    auto* hungry = dynamic_cast<JellyMon*>(Put(4, 4, ItemType::JellyMon, ColorType::GREEN));
    Tap(a);
    EXPECT_EQ(JellyMon::m_BrustJellyMon.get(), a);
    EXPECT_EQ(scene->match->m_TouchState, TouchState::JellyMonDrop);
    EXPECT_TRUE(scene->hud->m_JellyMonSelectShown);
    // A hungry monster does nothing, not even a drop onto itself.
    Tap(hungry);
    EXPECT_EQ(JellyMon::m_BrustJellyMon.get(), a);
    EXPECT_FALSE(JellyMon::JellyMon_Fly);
    // Another full one cancels.
    Tap(b);
    EXPECT_EQ(JellyMon::m_BrustJellyMon.get(), nullptr);
    EXPECT_EQ(scene->match->m_TouchState, TouchState::Switching);
    EXPECT_FALSE(scene->hud->m_JellyMonSelectShown);
}

TEST_F(JellyTest, TheSelectedMonsterJumpsBlastsAndLeavesANewEmptyMonsterWithoutAMove) {
    PlayPattern();
    JellyMon* monster = FullMonsterAt(2, 2, ColorType::RED);
    const int moves = scene->match->m_CSD->limit_Move;
    Tap(monster);
    Tap(PieceAt(5, 5));
    EXPECT_TRUE(JellyMon::JellyMon_Fly);
    EXPECT_EQ(Sounds("jellymon_jump"), 1);
    EXPECT_FALSE(monster->TouchEffect->activeSelf());
    // The jump takes one second; a second drop meanwhile is refused.
    Tap(PieceAt(7, 7));
    ASSERT_TRUE(backend->RunUntil([] { return !JellyMon::JellyMon_Fly; }, 2.0f));
    EXPECT_EQ(scene->match->m_TouchState, TouchState::Switching);
    EXPECT_EQ(Effects("SmokeEffect"), 1);
    EXPECT_EQ(Sounds("bomb"), 1);
    ASSERT_TRUE(SettleAll());
    // The target and its ring burst (no refill here), the new monster stands on the target.
    for (Board* cell : Cell(5, 5)->GetBoardAround(1, true)) EXPECT_EQ(cell->m_Item.get(), nullptr) << At(cell->X, cell->Y);
    auto* fresh = dynamic_cast<JellyMon*>(PieceAt(5, 5));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->m_EatCnt, 0);
    EXPECT_FALSE(fresh->TouchEffect->activeSelf());
    EXPECT_EQ(PieceAt(2, 2), nullptr);
    EXPECT_EQ(PieceAt(7, 7)->m_ItemType, ItemType::Normal);
    EXPECT_EQ(JellyMon::m_BrustJellyMon.get(), nullptr);
    EXPECT_FALSE(scene->match->SpecialEffect);
    // No move was spent and the special-item steps stayed shut.
    EXPECT_EQ(scene->match->m_CSD->limit_Move, moves);
    EXPECT_FALSE(BaseStep::isItemStep);
}

TEST_F(JellyTest, ATargetThatTurnsIntoSomethingElseIsReplacedByTheMonsterUnburst) {
    PlayPattern();
    JellyMon* monster = FullMonsterAt(2, 2, ColorType::RED);
    Put(5, 5, ItemType::Mystery, ColorType::GREEN);
    Tap(monster);
    Tap(PieceAt(5, 5));
    ASSERT_TRUE(backend->RunUntil([] { return !JellyMon::JellyMon_Fly; }, 2.0f));
    ASSERT_TRUE(SettleAll());
    EXPECT_EQ(Effects("MysteryEffect"), 0);
    ASSERT_NE(PieceAt(5, 5), nullptr);
    EXPECT_EQ(PieceAt(5, 5)->m_ItemType, ItemType::JellyMon);
    EXPECT_EQ(PieceAt(5, 4), nullptr);
}

TEST_F(JellyTest, ADropOntoAMonsterOrWithoutASelectionDoesNotJump) {
    PlayPattern();
    JellyMon* a = FullMonsterAt(2, 2, ColorType::RED);
    auto* other = dynamic_cast<JellyMon*>(Put(5, 5, ItemType::JellyMon, ColorType::GREEN));
    Tap(a);
    JellyMon::JellyMonDrop(other->m_Board.get());
    EXPECT_FALSE(JellyMon::JellyMon_Fly);
    EXPECT_EQ(JellyMon::m_BrustJellyMon.get(), a);
    // The selection lost (a new monster's Init ends it): the drop logs and swapping resumes.
    JellyMon::m_BrustJellyMon = nullptr;
    engine::Log::Capture log;
    JellyMon::JellyMonDrop(Cell(7, 7));
    EXPECT_FALSE(JellyMon::JellyMon_Fly);
    EXPECT_TRUE(log.Contains("no jelly monster is selected", engine::LogLevel::Error));
    EXPECT_EQ(scene->match->m_TouchState, TouchState::Switching);
    EXPECT_EQ(PieceAt(7, 7)->m_ItemType, ItemType::Normal);
}
