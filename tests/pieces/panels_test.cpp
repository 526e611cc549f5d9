// The panel base and the structural panels: backgrounds, holes, fixed blocks, warp ends
// and food exits.
#include <gtest/gtest.h>

#include "pieces/DefaultPanel.h"
#include "pieces/FoodArvPanel.h"
#include "pieces/WarpInPanel.h"
#include "pieces/WarpOutPanel.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "support/BoardFixture.h"

using namespace matchtest;

namespace {
// Checks panels on very small boards, mostly by hitting, reusing, animating or pressing one
// directly. Panels are reached through their cell or through the board's shared warp and food-exit
// lists, and the outcome is read from sprite names, callbacks, transforms and recorded calls.
// Timed effects are sampled by advancing the simulated backend in short steps, so the order of
// steps and checks matters.
std::string SpriteName(const Panel* panel) {
    const engine::SpriteRenderer* r = panel->m_SpriteRender.get();
    // A panel with no renderer or no sprite yields an empty name, so a comparison fails instead of
    // crashing. The panel pointer itself must not be null.
    return r != nullptr && r->sprite != nullptr ? r->sprite->name : std::string();
}
}  // namespace

TEST_F(BoardTest, BackgroundsAlternateLikeAChessboard) {
    Build({"..", ".."});
    // The picture follows the parity of x + y: (0,0) and (1,1) are even and use 0, while (1,0) and
    // (0,1) are odd and use 1.
    EXPECT_EQ(SpriteName(Cell(0, 0)->m_DefaultPanel), "cell_bg_0");
    EXPECT_EQ(SpriteName(Cell(1, 1)->m_DefaultPanel), "cell_bg_0");
    EXPECT_EQ(SpriteName(Cell(1, 0)->m_DefaultPanel), "cell_bg_1");
    EXPECT_EQ(SpriteName(Cell(0, 1)->m_DefaultPanel), "cell_bg_1");
    ASSERT_NE(dynamic_cast<DefaultPanel*>(Cell(0, 0)->m_DefaultPanel.get()), nullptr);
    // The background is held apart from the listed panels, so an otherwise empty cell has an empty
    // list.
    EXPECT_TRUE(Cell(0, 0)->m_ListPanel.empty());
}

TEST_F(BoardTest, StructuralPanelsAnswerHitsWithoutCounting) {
    Build({"#X", "a b f"}, {{'a', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::Warp_In, 1, 1)})},
                            {'b', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::Warp_Out, 1, 1)})},
                            {'f', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::FoodArrive, 1)})}});
    struct Case {
        const char* name;
        Panel* panel;
        bool counted;
    };
    // The warp list is read by position: the entrance is expected first and the exit second.
    const std::vector<Case> cases = {{"background", Cell(0, 1)->m_DefaultPanel.get(), false},
                                     {"hole", Cell(0, 0)->m_ListPanel[0].get(), false},
                                     {"fixed block", Cell(1, 0)->m_ListPanel[0].get(), false},
                                     {"warp entrance", Board::m_ListWarpPanel[0].get(), true},
                                     {"warp exit", Board::m_ListWarpPanel[1].get(), true},
                                     {"food exit", Board::m_ListFoodArvPanel[0].get(), false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ASSERT_NE(k.panel, nullptr);
        int calls = 0;
        // Starts as the opposite of the expected answer, so a callback that never runs cannot pass
        // by luck.
        bool counted = !k.counted;
        k.panel->Brust(nullptr, [&](bool isbrust, Panel* p) {
            ++calls;
            counted = isbrust;
            EXPECT_EQ(p, k.panel);
        });
        // The callback must have run by the time Brust returns, and once only, even for panels
        // that a hit does not change.
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(counted, k.counted);
    }
    // Read after the hit above, so it also shows that the block kept its first frame.
    EXPECT_EQ(SpriteName(Cell(1, 0)->m_ListPanel[0]), "fixed_block_1");
}

TEST_F(BoardTest, AFixedBlockShowsTheFrameOfItsDefence) {
    Build({"x"}, {{'x', {ItemType::None, ColorType::None, {Layer(PanelType::Fixed_Block, 2)}, true}}});
    Panel* block = Cell(0, 0)->m_ListPanel[0].get();
    EXPECT_EQ(SpriteName(block), "fixed_block_2");
    // Frames outside 1 .. the number of sprites leave the sprite alone.
    for (int frame : {0, -1, 3}) {
        block->SetSprite(frame);
        EXPECT_EQ(SpriteName(block), "fixed_block_2") << frame;
    }
    block->SetSprite(1);
    EXPECT_EQ(SpriteName(block), "fixed_block_1");
}

TEST_F(BoardTest, APooledPanelStartsEachUseAfresh) {
    Build({"w"}, {{'w', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::Wafer_floor, 2, 9)})}});
    Board* c = Cell(0, 0);
    Panel* wafer = c->m_ListPanel[0].get();
    EXPECT_EQ(wafer->Defence, 2);
    EXPECT_EQ(wafer->Value, 9);
    EXPECT_EQ(wafer->m_Board.get(), c);
    EXPECT_EQ(wafer->m_PanelType, PanelType::Wafer_floor);
    // Leaves the panel in a state unlike a new one, with a longer destroy time, no defence and a
    // hidden sprite, so anything not reset on reuse shows up below.
    wafer->PanelDestoryTime = 1.0f;
    wafer->Defence = 0;
    wafer->SetVisible(false);
    c->PanelDestroy(wafer);
    Cell(0, 0)->GenPanel(PanelType::Wafer_floor, 3, 4, "");
    Panel* again = c->m_ListPanel[0].get();
    // The same address proves the object came back from the pool; with a different one the checks
    // below would say nothing about resetting.
    EXPECT_EQ(again, wafer);
    EXPECT_FLOAT_EQ(again->PanelDestoryTime, 0.25f);
    EXPECT_EQ(again->Defence, 3);
    EXPECT_EQ(again->Value, 4);
    EXPECT_TRUE(again->m_SpriteRender->gameObject()->activeSelf());
}

TEST_F(BoardTest, AWarpPassSoundsAtTheEntranceAndSquashesBothEnds) {
    Build({"a b"}, {{'a', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::Warp_In, 1, 1)})},
                    {'b', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::Warp_Out, 1, 1)})}});
    auto* in = dynamic_cast<WarpInPanel*>(Board::m_ListWarpPanel[0].get());
    auto* out = dynamic_cast<WarpOutPanel*>(Board::m_ListWarpPanel[1].get());
    ASSERT_NE(in, nullptr);
    ASSERT_NE(out, nullptr);
    in->Shake();
    out->Shake();
    // Both ends were shaken but one clip is expected, since the exit stays silent.
    EXPECT_EQ(recorded::EffectClips(), std::vector<std::string>{"Warp"});
    backend->Step(3);  // 0.05 s: squashed
    EXPECT_NEAR(in->m_SpriteRender->transform()->localScale.x, 1.4f, 0.01f);
    EXPECT_NEAR(out->m_SpriteRender->transform()->localScale.y, 0.8f, 0.01f);
    // This brings the total to 0.15 s, by which time both ends must be back at their normal scale.
    backend->StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(in->m_SpriteRender->transform()->localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(out->m_SpriteRender->transform()->localScale.y, 1.0f);
}

TEST_F(BoardTest, TheFoodExitFlashFadesInHalfASecond) {
    Build({"f"}, {{'f', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::FoodArrive, 1)})}});
    FoodArvPanel* exit = Cell(0, 0)->m_FoodArrive.get();
    ASSERT_NE(exit, nullptr);
    ASSERT_TRUE(exit->LightSprite);
    EXPECT_FALSE(exit->LightSprite->enabled());
    exit->ArvAnim();
    EXPECT_TRUE(exit->LightSprite->enabled());
    // Half of the half second has passed, so the alpha should be about 0.5.
    backend->StepSeconds(0.25f);
    EXPECT_NEAR(exit->LightSprite->color.a, 0.5f, 0.05f);
    // At 0.45 s the light is still on; the next step reaches 0.55 s and must find it off. The two
    // checks bracket the end of the fade without needing the exact frame.
    backend->StepSeconds(0.2f);
    EXPECT_TRUE(exit->LightSprite->enabled());
    backend->StepSeconds(0.1f);
    EXPECT_FALSE(exit->LightSprite->enabled());
}

TEST_F(BoardTest, APanelCatchesThePressOnlyForABooster) {
    Build({"x"}, {{'x', {ItemType::None, ColorType::None, {Layer(PanelType::Bread_Block, 2)}, true}}});
    engine::GameObject* bread = Cell(0, 0)->m_ListPanel[0]->gameObject();
    // The same press is made twice. In the ordinary touch state it must record no booster use.
    backend->PointerDown(bread);
    backend->Step();
    EXPECT_TRUE(recorded::CashItemUses().empty());
    // The first press is released before the state changes, so the second counts as a new press.
    backend->PointerUp(bread);
    scene->match->SetTouchState(TouchState::CashItemUse);
    backend->PointerDown(bread);
    backend->Step();
    ASSERT_EQ(recorded::CashItemUses().size(), 1u);
    // What the booster receives is the cell under the pressed panel, not the panel.
    EXPECT_EQ(recorded::CashItemUses()[0].get(), Cell(0, 0));
}
