// Depth masks: what lies just behind a mask is cut away where the mask covers it; what lies
// in front of it, or further behind than its reach, is drawn whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/render/DepthMask.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/TextLabel.h"
#include "render_fixture.h"

using namespace engine;

namespace {

class MaskTest : public render_test::EngineFixture {
protected:
    const DrawList& Frame() {
        backend->Step();
        return RenderSystem::LastFrame();
    }
    // A mask over the rectangle from (x, y) up and right, at depth z, hiding up to reach behind.
    DepthMask* MakeMask(Vector3 at, Vector2 size, float reach) {
        auto* mask = GameObject::Create("Mask")->AddComponent<DepthMask>();
        mask->transform()->localPosition = at;
        mask->size = size;
        mask->reach = reach;
        return mask;
    }
};

TEST_F(MaskTest, AMaskCutsWhatLiesJustBehindItAndNothingElse) {
    MakeCamera("Cam");
    // Four pieces side by side (0.72 units, 72 pixels), the mask over the upper half of all.
    MakeSprite("behind", "item_01", {-2.0f, 0, 0.0f});
    MakeSprite("front", "item_02", {-1.0f, 0, -0.2f});
    MakeSprite("far", "item_03", {0.0f, 0, 1.0f});
    MakeSprite("whole", "item_04", {1.0f, 0.36f, 0.0f});
    MakeMask({-3.0f, 0.0f, -0.05f}, {5.0f, 2.0f}, 0.1f);
    const DrawList& f = Frame();
    const DrawItem* behind = f.FirstOfObject("behind");
    ASSERT_NE(behind, nullptr);
    // Only the lower half is left: 72 wide, 36 high, below the centre line.
    EXPECT_NEAR(behind->screenRect.width, 72.0f, 1e-3);
    EXPECT_NEAR(behind->screenRect.height, 36.0f, 1e-3);
    EXPECT_NEAR(behind->screenRect.yMax(), 640.0f, 1e-3);
    for (const char* whole : {"front", "far"}) {
        const DrawItem* item = f.FirstOfObject(whole);
        ASSERT_NE(item, nullptr) << whole;
        EXPECT_NEAR(item->screenRect.height, 72.0f, 1e-3) << whole;
        EXPECT_EQ(item->vertexCount, 4) << whole;
    }
    // A piece wholly under the mask is not drawn at all.
    EXPECT_EQ(f.FirstOfObject("whole"), nullptr);
    // The texture follows the cut: the top edge left shows the sprite's middle row.
    const DrawItem* front = f.FirstOfObject("front");
    float uvTopBehind = 1e9f, uvTopFront = 1e9f, uvBottomFront = -1e9f;
    for (int i = 0; i < behind->vertexCount; ++i) uvTopBehind = std::min(uvTopBehind, f.vertices[static_cast<std::size_t>(behind->firstVertex + i)].uv.y);
    for (int i = 0; i < front->vertexCount; ++i) {
        uvTopFront = std::min(uvTopFront, f.vertices[static_cast<std::size_t>(front->firstVertex + i)].uv.y);
        uvBottomFront = std::max(uvBottomFront, f.vertices[static_cast<std::size_t>(front->firstVertex + i)].uv.y);
    }
    const float spanFront = uvBottomFront - uvTopFront;
    EXPECT_GT(spanFront, 0.0f);
    // Each sprite sits on its own part of the page: compare the cut's share of the span.
    float uvBottomBehind = -1e9f;
    for (int i = 0; i < behind->vertexCount; ++i) uvBottomBehind = std::max(uvBottomBehind, f.vertices[static_cast<std::size_t>(behind->firstVertex + i)].uv.y);
    EXPECT_NEAR((uvBottomBehind - uvTopBehind) / spanFront, 0.5f, 1e-3);
}

TEST_F(MaskTest, ACornerOfAMaskLeavesAnLShapedRestAndTextIsNeverCut) {
    MakeCamera("Cam");
    MakeSprite("piece", "item_01", {0, 0, 0});
    auto* label = GameObject::Create("Label")->AddComponent<TextLabel>();
    label->text = "12";
    MakeMask({0.0f, 0.0f, -0.05f}, {1.0f, 1.0f}, 0.1f);
    const DrawList& f = Frame();
    const DrawItem* piece = f.FirstOfObject("piece");
    ASSERT_NE(piece, nullptr);
    // The upper-right quarter is gone: three quarters of the area are left, in triangles.
    float area = 0.0f;
    for (int t = 0; t + 2 < piece->indexCount; t += 3) {
        const auto& a = f.vertices[static_cast<std::size_t>(piece->firstVertex + f.indices[static_cast<std::size_t>(piece->firstIndex + t)])].position;
        const auto& b = f.vertices[static_cast<std::size_t>(piece->firstVertex + f.indices[static_cast<std::size_t>(piece->firstIndex + t + 1)])].position;
        const auto& c = f.vertices[static_cast<std::size_t>(piece->firstVertex + f.indices[static_cast<std::size_t>(piece->firstIndex + t + 2)])].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    EXPECT_NEAR(area, 72.0f * 72.0f * 0.75f, 1.0f);
    EXPECT_NEAR(piece->screenRect.width, 72.0f, 1e-3);
    EXPECT_NE(f.FirstOfObject("Label"), nullptr);
}
}  // namespace
