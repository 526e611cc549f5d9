// What the render phase draws: the headless draw list of sprites, lines, meshes and text.
#include <gtest/gtest.h>

#include "platform/render/LineRenderer.h"
#include "platform/render/Mesh.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/TextLabel.h"
#include "render_fixture.h"

using namespace engine;

namespace {

// Each test builds a small scene, runs one headless frame and reads back the draw list. The scene,
// its camera included, has to be complete before Frame() is called, because the list describes the
// frame that was just stepped. Items name their object and refer to the list's shared vertices by
// firstVertex and vertexCount. With the default camera one unit is 100 pixels and the world origin
// lies at (360, 640), which the expected numbers rest on.
class DrawTest : public render_test::EngineFixture {
protected:
    const DrawList& Frame() {
        backend->Step();
        return RenderSystem::LastFrame();
    }
};

// The sorting order outranks z: "below" is nearest at z -9 but has order -1 and is drawn first,
// while "above" is farthest at z 5 but has order 1 and is drawn last. Within order 0 the larger z
// goes first: far (2), the ties (0), near (-1). The two ties share z, so they keep the order in
// which they were made.
TEST_F(DrawTest, SpritesSortByOrderThenNearerZInFrontThenCreation) {
    MakeCamera("Cam");
    MakeSprite("far", "item_01", {0, 0, 2.0f});
    MakeSprite("near", "item_02", {0, 0, -1.0f});
    MakeSprite("above", "item_03", {0, 0, 5.0f}, 1);
    MakeSprite("tieA", "item_04", {1, 0, 0.0f});
    MakeSprite("tieB", "item_05", {1, 0, 0.0f});
    MakeSprite("below", "item_06", {0, 0, -9.0f}, -1);
    const DrawList& f = Frame();
    ASSERT_EQ(f.items.front().kind, DrawKind::Clear);
    std::vector<std::string> order;
    for (const DrawItem& i : f.items) {
        if (i.kind == DrawKind::Sprite) order.push_back(i.object);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"below", "far", "tieA", "tieB", "near", "above"}));
    // The point is the screen centre, where the world origin lands. The ties sit 100 pixels to the
    // right and reach only 36 pixels to each side, so they do not cover it.
    EXPECT_EQ(f.TopmostAt({360, 640})->object, "above");
}

// A list of flags models which pieces are shown, and Renderer::all() is compared with the pieces
// filtered by it. Neither a camera nor a frame is needed, as the list is read directly.
TEST_F(DrawTest, EnabledRenderersStayInCreationOrderThroughShowsAndHides) {
    std::vector<SpriteRenderer*> made;
    for (int i = 0; i < 8; ++i) made.push_back(MakeSprite("s" + std::to_string(i), "item_01", {0, 0, 0}));
    std::vector<bool> shown(made.size(), true);
    const auto expectOrder = [&](const char* step) {
        std::vector<Renderer*> want;
        for (std::size_t i = 0; i < made.size(); ++i) {
            if (shown[i]) want.push_back(made[i]);
        }
        EXPECT_EQ(Renderer::all(), want) << step;
    };
    // Hidden and shown again out of order (the list then stays unsorted until read), hidden
    // while sorted, hidden twice, the first and the last.
    const std::pair<int, bool> steps[] = {{3, false}, {5, false}, {3, true}, {0, false}, {7, false},
                                          {5, true},  {3, false}, {5, false}, {0, true}, {6, false}};
    for (const auto& [i, on] : steps) {
        made[static_cast<std::size_t>(i)]->gameObject()->SetActive(on);
        shown[static_cast<std::size_t>(i)] = on;
        // The list is read only after steps on even pieces, so changes pile up in between: 3, 5
        // and 3 again before the read after s0, then 7, 5, 3 and 5 before the next one. Reading
        // after every step would never leave several changes waiting.
        if (i % 2 == 0) expectOrder(("after s" + std::to_string(i)).c_str());
    }
    made[1]->gameObject()->SetActive(false);
    shown[1] = false;
    expectOrder("at the end");
}

TEST_F(DrawTest, SpriteQuadHasTheSpriteSizeTintAndBlend) {
    MakeCamera("Cam");
    SpriteRenderer* sr = MakeSprite("piece", "item_01", {0.72f, 0.72f, 0});
    sr->color = Color(1, 0.5f, 0.25f, 0.5f);
    sr->blendMode = BlendMode::Additive;
    SpriteRenderer* turned = MakeSprite("turned", "item_02", {-2, 0, 0});
    turned->transform()->localEulerAngles = Vector3(0, 0, 90);
    turned->transform()->localScale = Vector3(2, 1, 1);
    const DrawList& f = Frame();
    const DrawItem* piece = f.FirstOfObject("piece");
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->SpriteName(), "item_01");
    // 144 px at 200 px per unit = 0.72 units = 72 screen pixels, centred on the position.
    EXPECT_NEAR(piece->screenRect.width, 72.0f, 1e-3);
    EXPECT_NEAR(piece->screenRect.height, 72.0f, 1e-3);
    EXPECT_NEAR(piece->screenRect.center().x, 360 + 72, 1e-3);
    EXPECT_NEAR(piece->screenRect.center().y, 640 + 72, 1e-3);
    EXPECT_EQ(piece->blend, BlendMode::Additive);
    // Two triangles share the four corners, hence six indices.
    EXPECT_EQ(piece->vertexCount, 4);
    EXPECT_EQ(piece->indexCount, 6);
    EXPECT_EQ(f.vertices[static_cast<size_t>(piece->firstVertex)].color, Color(1, 0.5f, 0.25f, 0.5f));
    // UVs address the sprite's rectangle on its atlas page.
    const Sprite* s = SpriteAtlas::Find("item_01");
    const AtlasPage& page = SpriteAtlas::Get(s->atlas)->Pages()[static_cast<size_t>(s->page)];
    const DrawVertex& topLeft = f.vertices[static_cast<size_t>(piece->firstVertex)];
    // The first vertex is the top left corner. Screen y grows upwards, so the top edge is the
    // centre plus half of 72 pixels, 748. The page's v grows downwards instead, so this edge takes
    // the sprite's y and the bottom edge y + height.
    EXPECT_NEAR(topLeft.position.y, 640 + 72 + 36, 1e-3);
    EXPECT_NEAR(topLeft.uv.x, static_cast<float>(s->x) / page.width, 1e-6);
    EXPECT_NEAR(topLeft.uv.y, static_cast<float>(s->y) / page.height, 1e-6);
    // The corner two places after the top left one is the opposite corner, so these checks also
    // fix the order of the vertices.
    const DrawVertex& bottomRight = f.vertices[static_cast<size_t>(piece->firstVertex + 2)];
    EXPECT_NEAR(bottomRight.uv.x, static_cast<float>(s->x + s->width) / page.width, 1e-6);
    EXPECT_NEAR(bottomRight.uv.y, static_cast<float>(s->y + s->height) / page.height, 1e-6);
    // Rotated by 90 degrees and stretched along its own x: 72 wide, 144 tall on screen.
    const DrawItem* t = f.FirstOfObject("turned");
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(t->screenRect.width, 72.0f, 1e-2);
    EXPECT_NEAR(t->screenRect.height, 144.0f, 1e-2);
}

TEST_F(DrawTest, HiddenDisabledOffScreenAndMaskedOutAreNotDrawn) {
    Camera* cam = MakeCamera("Cam");
    // Each bit of the mask stands for one layer; clearing bit 5 hides the objects on layer 5 and
    // leaves the others visible.
    cam->cullingMask = ~(1u << 5);
    MakeSprite("shown", "item_01", {0, 0, 0});
    MakeSprite("disabled", "item_01", {0, 0, 0})->SetEnabled(false);
    MakeSprite("inactive", "item_01", {0, 0, 0})->gameObject()->SetActive(false);
    // The view reaches 3.6 units to each side, so a piece at x 20 is well outside.
    MakeSprite("offscreen", "item_01", {20, 0, 0});
    MakeSprite("transparent", "item_01", {0, 0, 0})->color = Color(1, 1, 1, 0);
    MakeSprite("layer5", "item_01", {0, 0, 0})->gameObject()->SetLayer(5);
    // An unknown sprite name must not stop the frame; the object just gives no item.
    MakeSprite("nosprite", "no_such_sprite", {0, 0, 0});
    const DrawList& f = Frame();
    // The total shows that none of the six others was drawn; the next line shows that the one item
    // is the right one.
    EXPECT_EQ(f.CountOf(DrawKind::Sprite), 1);
    EXPECT_NE(f.FirstOfObject("shown"), nullptr);
}

TEST_F(DrawTest, CamerasDrawByDepthEachClearingItsViewport) {
    // UI is created first, but its depth of 10 puts it after World at 0. An item's camera number
    // is the place in that drawing order, so World is 0 and UI is 1.
    Camera* ui = MakeCamera("UI", 100, 0, 6.4f, 10);
    ui->clearFlags = CameraClearFlags::Nothing;
    ui->cullingMask = 1u << 5;
    Camera* world = MakeCamera("World");
    world->cullingMask = 1u;
    world->backgroundColor = Color(0.1f, 0.2f, 0.3f);
    MakeSprite("button", "white", {100, 0, 0})->gameObject()->SetLayer(5);
    MakeSprite("piece", "item_01", {0, 0, 0});
    const DrawList& f = Frame();
    // One clear, one piece and one button: UI has its clear turned off, and the masks keep each
    // sprite to a single camera.
    ASSERT_EQ(f.items.size(), 3u);
    EXPECT_EQ(f.items[0].kind, DrawKind::Clear);
    EXPECT_EQ(f.items[0].color, Color(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(f.items[1].object, "piece");
    EXPECT_EQ(f.items[1].camera, 0);
    EXPECT_EQ(f.items[2].object, "button");
    EXPECT_EQ(f.items[2].camera, 1);
}

TEST_F(DrawTest, LineLoopAndMeshBecomeTriangles) {
    MakeCamera("Cam");
    GameObject* lineObj = GameObject::Create("Outline");
    auto* line = lineObj->AddComponent<LineRenderer>();
    line->positions = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    line->loop = true;
    // The width is split evenly over both sides of the path, so the sides at 1 unit get their
    // outer edge at 1.1, and 2 * 1.1 units make 220 pixels.
    line->SetWidth(0.2f);
    line->SetColor(Color(1, 1, 1, 0.8f));

    GameObject* meshObj = GameObject::Create("Mesh");
    meshObj->transform()->localPosition = Vector3(2, 0, 0);
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    mesh->uv = {{0, 0}, {3, 0}, {3, 1}, {0, 1}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    // Both copies lie on the same place, so combining doubles the indices from 6 to 12 but leaves
    // the outline unchanged.
    meshObj->AddComponent<MeshFilter>()->sharedMesh = Mesh::CombineMeshes({mesh, mesh});
    meshObj->AddComponent<MeshRenderer>()->color = Color(0, 1, 0, 1);

    const DrawList& f = Frame();
    const DrawItem* l = f.FirstOfObject("Outline");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->kind, DrawKind::Line);
    EXPECT_EQ(l->vertexCount, 10);      // 4 corners + the closing point, two sides each
    EXPECT_EQ(l->indexCount, 4 * 6);    // four quads
    // Mitred corners keep the width: the outer edge is 1.1 units from the centre.
    EXPECT_NEAR(l->screenRect.width, 220.0f, 0.5);
    EXPECT_NEAR(l->screenRect.height, 220.0f, 0.5);
    const DrawItem* m = f.FirstOfObject("Mesh");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->kind, DrawKind::Mesh);
    EXPECT_EQ(m->indexCount, 12);
    // The object stands at x 2, so the mesh starts at 360 + 2 * 100 = 560 and is one unit, 100
    // pixels, wide.
    EXPECT_NEAR(m->screenRect.xMin(), 560.0f, 1e-3);
    EXPECT_NEAR(m->screenRect.width, 100.0f, 1e-3);
}

TEST_F(DrawTest, TextLabelRecordsItsTextSizeAndOutline) {
    MakeCamera("Cam");
    GameObject* go = GameObject::Create("Score");
    go->transform()->localPosition = Vector3(0, 1, 0);
    auto* label = go->AddComponent<TextLabel>();
    label->text = "1234";
    label->fontSize = 0.5f;
    label->outlineColor = Color::black();
    label->outlineWidth = 0.02f;
    const DrawList& f = Frame();
    const DrawItem* t = f.FirstOfObject("Score");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->kind, DrawKind::Text);
    EXPECT_EQ(t->text, "1234");
    // Text sizes are in world units too: 0.5 gives 50 pixels, the outline of 0.02 gives 2, and the
    // label at y 1 is anchored at 640 + 100 = 740.
    EXPECT_FLOAT_EQ(t->fontPixels, 50.0f);
    EXPECT_FLOAT_EQ(t->outlinePixels, 2.0f);
    EXPECT_FLOAT_EQ(t->anchor.y, 740.0f);
    EXPECT_GT(t->screenRect.width, 0.0f);
}

}  // namespace
