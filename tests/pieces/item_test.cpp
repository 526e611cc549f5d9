// The piece base: colour rules, placement reset, sprites, layers, neighbours and the
// side-drop watch.
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "pieces/ChameleonItem.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "support/BoardFixture.h"

using namespace matchtest;

namespace {
// Checks the piece base on small boards built from letters, mostly by changing a piece or the
// match manager directly and reading the fields back. Sprite names serve as the visible evidence
// of a colour, and this helper yields an empty string when a layer has no renderer or sprite. The
// colour tests steer the draws through the manager's m_AppearColor and m_CrazyColorProb. The reuse
// and side-drop tests depend on call order, since state left by one call decides what the next one
// does.
std::string SpriteName(const Item* item, std::size_t layer = 0) {
    const engine::SpriteRenderer* r = item->m_SpriteRender[layer].get();
    return r != nullptr && r->sprite != nullptr ? r->sprite->name : std::string();
}
}  // namespace

TEST_F(BoardTest, RandomColoursAreDrawnFromTheColoursInPlay) {
    Build({"R"});
    Item* piece = PieceAt(0, 0);
    MatchManager* mm = scene->match;
    constexpr int kDraws = 6000;
    std::map<ColorType, int> counts;
    // Indexing the map inserts a colour only when it is drawn, so the size check below also proves
    // that all six colours came up.
    for (int i = 0; i < kDraws; ++i) ++counts[piece->GetColorRandom(true)];
    ASSERT_EQ(counts.size(), 6u);
    // About 1000 draws per colour are expected. The standard deviation is near 29, so a margin of
    // 150 leaves little room for a chance failure.
    for (const auto& [color, n] : counts) EXPECT_NEAR(n, kDraws / 6, 150) << engine::EnumName(color);

    // The crazy colour (the last in play) never comes without its branch, and only
    // p in 10 times 1 in 6 with it.
    mm->m_CrazyColorProb = 3;
    counts.clear();
    for (int i = 0; i < kDraws; ++i) ++counts[piece->GetColorRandom(false)];
    EXPECT_EQ(counts.count(ColorType::ORANGE), 0u);
    counts.clear();
    for (int i = 0; i < kDraws; ++i) ++counts[piece->GetColorRandom(true)];
    // With a probability of 3 the expected count is 6000 * 3 / 10 / 6 = 300.
    EXPECT_NEAR(counts[ColorType::ORANGE], kDraws * 3 / 60, 120);
}

// Covers lists that leave no real choice. With GREEN alone, asking for another colour keeps GREEN,
// and the last colour in play is still returned although it is the restricted one.
TEST_F(BoardTest, ColourDrawsWithoutAnotherColourNeitherLoopNorFail) {
    Build({"G"});
    Item* piece = PieceAt(0, 0);
    MatchManager* mm = scene->match;
    mm->m_AppearColor = {ColorType::GREEN};
    piece->SetColorRandomOther();
    EXPECT_EQ(piece->m_Color, ColorType::GREEN);
    mm->m_CrazyColorProb = 3;
    EXPECT_EQ(piece->GetColorRandom(false), ColorType::GREEN);
    // RED is the restricted colour, so without its branch only GREEN can come.
    mm->m_AppearColor = {ColorType::GREEN, ColorType::RED};
    EXPECT_EQ(piece->GetColorRandomOther(false), ColorType::GREEN);
    // The piece is GREEN, so RED is the only other colour once its branch is allowed.
    EXPECT_EQ(piece->GetColorRandomOther(true), ColorType::RED);
    // An empty list is logged as an error and falls back to RED, while the draw for another colour
    // hands back the piece's own GREEN.
    mm->m_AppearColor.clear();
    engine::Log::Capture cap;
    EXPECT_EQ(piece->GetColorRandom(true), ColorType::RED);
    EXPECT_TRUE(cap.Contains("no colour in play", engine::LogLevel::Error));
    EXPECT_EQ(piece->GetColorRandomOther(true), ColorType::GREEN);
}

TEST_F(BoardTest, SetColorRandomOtherAlwaysChangesTheColour) {
    Build({"B"});
    Item* piece = PieceAt(0, 0);
    scene->match->m_AppearColor = {ColorType::RED, ColorType::BLUE};
    for (int i = 0; i < 50; ++i) {
        const ColorType before = piece->m_Color;
        piece->SetColorRandomOther();
        ASSERT_NE(piece->m_Color, before);
        // The sprite has to follow the colour: a change that set only m_Color would leave the
        // previous picture on the board.
        EXPECT_EQ(SpriteName(piece), piece->m_Color == ColorType::RED ? "item_01" : "item_04");
    }
}

// Every value set below differs from what placement should leave, so a field that Init forgets
// shows up after the piece has gone through the pool and back.
TEST_F(BoardTest, InitResetsAReusedPieceAndSetsItsSprite) {
    Build({"Y"});
    Board* c = Cell(0, 0);
    Item* piece = PieceAt(0, 0);
    EXPECT_EQ(piece->m_Color, ColorType::YELLOW);
    EXPECT_EQ(SpriteName(piece), "item_02");
    piece->m_BrustEffect = piece->m_BrustScore = piece->m_BrustArround = piece->m_BrustSound = false;
    piece->m_WarpPassCount = 3;
    piece->ItemDestoryTime = 2.0f;
    piece->m_ItemDrop.Accel = 4.0f;
    piece->m_ItemDrop.consecutively = 2;
    piece->CombineBrust(ItemType::Bomb, nullptr);
    piece->transform()->localScale = {2, 2, 2};
    piece->transform()->localEulerAngles = {0, 0, 45};
    c->ItemDestroy();
    Item* again = c->GenItem(ItemType::Normal, ColorType::None, 4, false, false, false);
    ASSERT_EQ(again, piece);  // the pool hands the same object back
    EXPECT_EQ(again->m_Color, ColorType::None);
    // The name is still that of the former YELLOW piece. A caller that reuses a piece with no
    // colour therefore inherits the old picture.
    EXPECT_EQ(SpriteName(again), "item_02");  // no colour, no sprite change
    EXPECT_EQ(again->m_Value, 4);
    EXPECT_TRUE(again->m_BrustEffect && again->m_BrustScore && again->m_BrustArround && again->m_BrustSound);
    EXPECT_EQ(again->m_WarpPassCount, 0);
    EXPECT_FLOAT_EQ(again->ItemDestoryTime, 0.25f);
    EXPECT_FLOAT_EQ(again->m_ItemDrop.Accel, 0.0f);
    EXPECT_FLOAT_EQ(again->m_ItemDrop.C_Speed, 8.8f);
    EXPECT_FLOAT_EQ(again->m_ItemDrop.E_Speed, 0.5f);
    // Unlike the speeds, the count of sideways falls is not cleared by placement. It is the
    // side-drop watch that returns it to 0, and no watch was running here.
    EXPECT_EQ(again->m_ItemDrop.consecutively, 2);
    EXPECT_EQ(again->m_CombineType, ItemType::None);
    EXPECT_EQ(again->transform()->localScale, engine::Vector3::one());
    EXPECT_FLOAT_EQ(again->transform()->localEulerAngles.z, 0.0f);
    EXPECT_EQ(again->m_MatchMgr.get(), scene->match);
    EXPECT_EQ(again->m_EffectMgr.get(), scene->effects);
    EXPECT_EQ(again->m_UIMgr.get(), scene->hud);

    c->ItemDestroy();
    Item* drawn = c->GenItem(ItemType::Line_Y, ColorType::Rnd, 0, false, false, false);
    EXPECT_NE(drawn->m_Color, ColorType::Rnd);
    // Rnd is resolved to a real colour before the sprite is chosen, because the sprite name is
    // built from the colour's number.
    EXPECT_EQ(SpriteName(drawn), "liney_0" + std::to_string(static_cast<int>(drawn->m_Color)));
}

// A refused index logs one error and leaves the current sprite alone, for negative values as well
// as for those past the end.
TEST_F(BoardTest, SpriteSetsPastTheLastAreRefused) {
    Build({"P"});
    Item* piece = PieceAt(0, 0);
    engine::Log::Capture cap;
    piece->SetSprite(6);
    piece->SetSprite(-1);
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(cap.Contains("이미지 갯수를 넘어가는 세팅 : Normal", engine::LogLevel::Error));
    EXPECT_EQ(SpriteName(piece), "item_05");
}

TEST_F(BoardTest, CombineBrustRecordsThePartner) {
    // A kind that keeps the base combination burst (a plain piece completes its own).
    Build({"d"}, {{'d', Piece(ItemType::Donut, ColorType::None)}});
    Item* piece = PieceAt(0, 0);
    bool completed = false;
    piece->CombineBrust(ItemType::Line_X, [&] { completed = true; });
    piece->CombineBrust(ItemType::None, nullptr);
    // The two similarly spelled fields are distinct: after the second call m_CombineType still
    // holds Line_X while m_Conbinetype is None. The base burst does not run the callback, so a
    // caller must not wait for it on such a kind.
    EXPECT_EQ(piece->m_CombineType, ItemType::Line_X);
    EXPECT_EQ(piece->m_Conbinetype, ItemType::None);
    EXPECT_FALSE(completed);
}

// Hiding switches off both layers, but showing brings back only layer 0. Turning layer 1 on here
// as well would interfere with the animation that controls it.
TEST_F(BoardTest, ShowingAChameleonLeavesItsColourLayersToItsAnimation) {
    Build({"c"}, {{'c', Piece(ItemType::Chameleon, ColorType::RED)}});
    Item* piece = PieceAt(0, 0);
    ASSERT_NE(dynamic_cast<ChameleonItem*>(piece), nullptr);
    ASSERT_EQ(piece->m_SpriteRender.size(), 2u);
    piece->SetVisible(false);
    EXPECT_FALSE(piece->m_SpriteRender[0]->gameObject()->activeSelf());
    EXPECT_FALSE(piece->m_SpriteRender[1]->gameObject()->activeSelf());
    piece->SetVisible(true);
    EXPECT_TRUE(piece->m_SpriteRender[0]->gameObject()->activeSelf());
    EXPECT_FALSE(piece->m_SpriteRender[1]->gameObject()->activeSelf());
    // Any other piece shows every layer.
    Build({"w"}, {{'w', Piece(ItemType::Rainbow, ColorType::None)}});
    Item* rainbow = PieceAt(0, 0);
    rainbow->SetVisible(false);
    rainbow->SetVisible(true);
    for (const auto& layer : rainbow->m_SpriteRender) EXPECT_TRUE(layer->gameObject()->activeSelf());
}

// Diagonals, the piece itself, a piece two cells away and null all count as no neighbour.
TEST_F(BoardTest, NeighboursAreTheFourOrthogonalCells) {
    Build({"RGB", "YPO", "RGB"});
    Item* centre = PieceAt(1, 1);
    EXPECT_TRUE(centre->CheackNeighbor(PieceAt(1, 0)));
    EXPECT_TRUE(centre->CheackNeighbor(PieceAt(0, 1)));
    EXPECT_TRUE(centre->CheackNeighbor(PieceAt(2, 1)));
    EXPECT_TRUE(centre->CheackNeighbor(PieceAt(1, 2)));
    EXPECT_FALSE(centre->CheackNeighbor(PieceAt(0, 0)));
    EXPECT_FALSE(centre->CheackNeighbor(centre));
    EXPECT_FALSE(PieceAt(0, 0)->CheackNeighbor(PieceAt(2, 0)));
    EXPECT_FALSE(centre->CheackNeighbor(nullptr));
}

// StartDropAnimCheck returns true only when it starts a watch. While one is running it returns
// false but still raises the count, so two calls give 2.
TEST_F(BoardTest, SideDropWatchCountsConsecutiveSidewaysFalls) {
    Build({"R"});
    Item* piece = PieceAt(0, 0);
    Board* c = Cell(0, 0);
    EXPECT_TRUE(piece->StartDropAnimCheck());
    EXPECT_FALSE(piece->StartDropAnimCheck());
    EXPECT_EQ(piece->m_ItemDrop.consecutively, 2);
    EXPECT_TRUE(piece->DropAnimChecking());
    // Frames in which the cell is dropping do not count.
    c->m_DropAnim = true;
    backend->Step(5);
    EXPECT_EQ(piece->m_ItemDrop.consecutively, 2);
    c->m_DropAnim = false;
    backend->Step(2);
    EXPECT_TRUE(piece->DropAnimChecking());
    // A further sideways fall restores the allowance of two.
    EXPECT_FALSE(piece->StartDropAnimCheck());
    // The two idle frames before this fall had used up the allowance. Because the fall renews it,
    // two more idle frames pass with the count at 3, and the third ends the watch and clears it.
    EXPECT_EQ(piece->m_ItemDrop.consecutively, 3);
    backend->Step(2);
    EXPECT_EQ(piece->m_ItemDrop.consecutively, 3);
    backend->Step(1);
    EXPECT_EQ(piece->m_ItemDrop.consecutively, 0);
    EXPECT_FALSE(piece->DropAnimChecking());

    // A straight fall stops the watch at once; so does the return to the pool.
    EXPECT_TRUE(piece->StartDropAnimCheck());
    piece->StopDropAnimCheck();
    EXPECT_FALSE(piece->DropAnimChecking());
    EXPECT_EQ(piece->m_ItemDrop.consecutively, 0);
    EXPECT_TRUE(piece->StartDropAnimCheck());
    // Without this stop, a pooled piece would carry a running watch and its count of 1 into its
    // next use.
    c->ItemDestroy();
    EXPECT_FALSE(piece->DropAnimChecking());
    EXPECT_EQ(piece->m_ItemDrop.consecutively, 0);
}
