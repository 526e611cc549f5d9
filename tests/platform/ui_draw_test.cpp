// What the toolkit draws: depth order, filled and grey sprites, soft clipping, labels and
// their texts by id, alpha through the tree and the mask overlay's window.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/render/RenderSystem.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UILocalization.h"
#include "platform/ui/UIMask.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

class UiDrawTest : public ui_test::UiFixture {
protected:
    void TearDown() override {
        UILocalization::SetProvider({});
        UiFixture::TearDown();
    }
    const DrawList& Frame() {
        backend->Step();
        return RenderSystem::LastFrame();
    }
    // Bounds and the u range of the vertices drawn for an object.
    static Rect Bounds(const DrawList& list, const std::string& object) {
        const DrawItem* item = list.FirstOfObject(object);
        return item ? item->screenRect : Rect();
    }
    static std::pair<float, float> URange(const DrawList& list, const std::string& object) {
        const DrawItem* item = list.FirstOfObject(object);
        float lo = 1e9f, hi = -1e9f;
        for (int i = 0; item && i < item->vertexCount; ++i) {
            const float u = list.vertices[static_cast<std::size_t>(item->firstVertex + i)].uv.x;
            lo = std::min(lo, u);
            hi = std::max(hi, u);
        }
        return {lo, hi};
    }
};

TEST_F(UiDrawTest, WidgetsDrawByDepthAndNestedPanelsAfterTheirParent) {
    Sprite("Back", root, "white", 100, 100, 2);
    Sprite("Front", root, "white", 100, 100, 1);  // lower depth: drawn first although made later
    GameObject* popup = Node("Popup", root);
    popup->AddComponent<UIPanel>()->SetDepth(4);
    Sprite("PopupBody", popup, "white", 50, 50, -10);
    const DrawList& list = Frame();
    EXPECT_LT(list.IndexOfObject("Front"), list.IndexOfObject("Back"));
    EXPECT_GT(list.IndexOfObject("PopupBody"), list.IndexOfObject("Back"));
}

TEST_F(UiDrawTest, FilledSpriteDrawsThePartOfItsFillAmount) {
    struct Case {
        UIFillDirection dir;
        bool invert;
        Rect expected;  // screen pixels of a 200 x 40 sprite centred on the screen, fill 0.25
    };
    const Case cases[] = {
        {UIFillDirection::Horizontal, false, Rect(260, 620, 50, 40)},
        {UIFillDirection::Horizontal, true, Rect(410, 620, 50, 40)},
        {UIFillDirection::Vertical, false, Rect(260, 620, 200, 10)},
    };
    UISprite* gauge = Sprite("Gauge", root, "item_01", 200, 40, 1);
    gauge->type = UISpriteType::Filled;
    gauge->SetFillAmount(1.0f);
    const auto whole = URange(Frame(), "Gauge");
    for (const Case& c : cases) {
        gauge->fillDirection = c.dir;
        gauge->invert = c.invert;
        gauge->SetFillAmount(0.25f);
        const DrawList& list = Frame();
        const Rect r = Bounds(list, "Gauge");
        EXPECT_NEAR(r.x, c.expected.x, 0.01f);
        EXPECT_NEAR(r.y, c.expected.y, 0.01f);
        EXPECT_NEAR(r.width, c.expected.width, 0.01f);
        EXPECT_NEAR(r.height, c.expected.height, 0.01f);
        if (c.dir == UIFillDirection::Horizontal) {
            // The picture is cut, not squeezed: a quarter of its texture width shows.
            const auto part = URange(list, "Gauge");
            EXPECT_NEAR(part.second - part.first, (whole.second - whole.first) * 0.25f, 1e-4f);
        }
    }
    gauge->SetFillAmount(1.7f);  // clamped
    EXPECT_EQ(gauge->fillAmount(), 1.0f);
    gauge->SetFillAmount(0.0f);
    EXPECT_EQ(Frame().FirstOfObject("Gauge"), nullptr);
    EXPECT_FALSE(gauge->isVisible());
}

TEST_F(UiDrawTest, SlicedSpriteKeepsItsBordersAtAnySize) {
    UISprite* panelSprite = Sprite("Panel", root, "ui_panel", 400, 300);
    panelSprite->type = UISpriteType::Sliced;
    struct Case {
        int w, h;
        float corner;  // width of the bottom-left quad on screen
        int quads;
    };
    // Too small for its borders: they shrink and the middle slices vanish.
    for (Case c : {Case{400, 300, 60.0f, 9}, Case{640, 160, 60.0f, 9}, Case{90, 90, 45.0f, 4}}) {
        SCOPED_TRACE(c.w);
        panelSprite->SetDimensions(c.w, c.h);
        const DrawList& list = Frame();
        const DrawItem* item = list.FirstOfObject("Panel");
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->vertexCount, c.quads * 4);
        EXPECT_NEAR(item->screenRect.width, static_cast<float>(c.w), 0.01f);
        // The first quad is the bottom-left corner (emitted top-left, top-right, ...).
        const Vector2 a = list.vertices[static_cast<std::size_t>(item->firstVertex)].position;
        const Vector2 b = list.vertices[static_cast<std::size_t>(item->firstVertex + 1)].position;
        EXPECT_NEAR(b.x - a.x, c.corner, 0.01f);
    }
}

TEST_F(UiDrawTest, GreyWinsOverBright) {
    UISprite* s = Sprite("Button", root, "item_01", 100, 100);
    s->Bright(true);
    EXPECT_EQ(Frame().FirstOfObject("Button")->effect, SpriteEffect::Bright);
    s->GrayScale(true);
    EXPECT_EQ(Frame().FirstOfObject("Button")->effect, SpriteEffect::Grey);
    s->GrayScale(false);
    s->Bright(false);
    EXPECT_EQ(Frame().FirstOfObject("Button")->effect, SpriteEffect::None);
}

TEST_F(UiDrawTest, SoftClipCutsAndFadesTowardsTheEdges) {
    GameObject* view = Node("ScrollView", root);
    auto* clip = view->AddComponent<UIPanel>();
    clip->SetDepth(1);
    clip->clipping = UIClipping::SoftClip;
    clip->SetClipRegion({0, 0}, {200, 200});
    clip->clipSoftness = {20, 20};
    UISprite* row = Sprite("Row", view, "white", 400, 100, 0);
    UISprite* inside = Sprite("Inside", view, "white", 100, 100, 0, {0, -30, 0});
    UISprite* gone = Sprite("Gone", view, "white", 100, 100, 0, {0, 400, 0});
    const DrawList& list = Frame();
    const DrawItem* item = list.FirstOfObject("Row");
    ASSERT_NE(item, nullptr);
    EXPECT_NEAR(item->screenRect.xMin(), 260.0f, 0.01f);
    EXPECT_NEAR(item->screenRect.xMax(), 460.0f, 0.01f);
    float edgeAlpha = 1.0f, middleAlpha = 0.0f;
    for (int i = 0; i < item->vertexCount; ++i) {
        const DrawVertex& v = list.vertices[static_cast<std::size_t>(item->firstVertex + i)];
        if (std::fabs(v.position.x - 260.0f) < 0.01f) edgeAlpha = std::min(edgeAlpha, v.color.a);
        if (v.position.x >= 279.99f && v.position.x <= 440.01f) middleAlpha = std::max(middleAlpha, v.color.a);
    }
    EXPECT_EQ(edgeAlpha, 0.0f);
    EXPECT_EQ(middleAlpha, 1.0f);
    EXPECT_TRUE(row->isVisible());
    EXPECT_TRUE(inside->isVisible());
    EXPECT_FALSE(gone->isVisible());
    EXPECT_EQ(list.FirstOfObject("Gone"), nullptr);
}

TEST_F(UiDrawTest, LabelsBreakLinesAndFadeWithTheirContainer) {
    GameObject* box = Node("Box", root);
    auto* container = box->AddComponent<UIWidget>();
    auto* label = Node("Talk", box)->AddComponent<UILabel>();
    label->fontSize = 30;
    label->outlineColor = Color::black();
    label->outlineWidth = 2;
    label->SetText("one\ntwo");
    EXPECT_EQ(label->lines().size(), 2u);
    label->overflow = UILabelOverflow::ResizeHeight;
    label->SetDimensions(150, 10);
    label->SetText("a rather long sentence that wraps");
    const std::size_t lines = label->lines().size();
    EXPECT_GE(lines, 3u);
    EXPECT_GT(label->height(), 10);  // the height follows the lines
    container->SetAlpha(0.5f);
    const DrawList& list = Frame();
    const auto texts = list.OfObject("Talk");
    ASSERT_EQ(texts.size(), lines);
    for (const DrawItem* t : texts) {
        EXPECT_EQ(t->kind, DrawKind::Text);
        EXPECT_NEAR(t->color.a, 0.5f, 1e-5f);
        EXPECT_NEAR(t->fontPixels, 30.0f, 1e-3f);
        EXPECT_GT(t->outlinePixels, 0.0f);
        EXPECT_LT(t->screenRect.width, 151.0f);
    }
    EXPECT_GT(texts[0]->anchor.y, texts[1]->anchor.y);  // first line on top
}

// A label lays a new text or size out when first asked. Each case runs on two labels: one
// asked for its lines after every text and size change, one never asked before the end. Both
// must show the same size and lines whenever they are read.
TEST_F(UiDrawTest, ALabelLaidOutWhenAskedMatchesOneLaidOutAtEveryChange) {
    struct Step {
        enum Kind { Text, Size, FontSize, Overflow, Read } kind;
        std::string text = {};
        int a = 0, b = 0;
    };
    using K = Step::Kind;
    const UILabelOverflow height = UILabelOverflow::ResizeHeight, shrink = UILabelOverflow::ShrinkContent;
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {"texts in a row", {{K::Text, "12"}, {K::Text, "12345"}, {K::Read}, {K::Text, "7"}, {K::Read}}},
        {"a hand size, then back to the text laid out before it",
         {{K::Text, "abc"}, {K::Read}, {K::Size, "", 500, 80}, {K::Text, "abcdef"}, {K::Text, "abc"}, {K::Read}}},
        {"the same text again after a hand size",
         {{K::Text, "a"}, {K::Read}, {K::Size, "", 300, 50}, {K::Text, "a"}, {K::Read}}},
        {"a font size written after the text counts from the next layout",
         {{K::Text, "hello"}, {K::FontSize, "", 60}, {K::Read}, {K::Text, "hello!"}, {K::Read}}},
        {"an overflow written between texts",
         {{K::Overflow, "", static_cast<int>(height)},
          {K::Size, "", 100, 10},
          {K::Text, "long words wrap here"},
          {K::Overflow, "", static_cast<int>(shrink)},
          {K::Text, "x y z w v"},
          {K::Read},
          {K::Size, "", 60, 20},
          {K::Read}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UILabel* eager = Node("Eager", root)->AddComponent<UILabel>();
        UILabel* asked = Node("Asked", root)->AddComponent<UILabel>();
        for (const Step& s : c.steps) {
            for (UILabel* l : {eager, asked}) {
                switch (s.kind) {
                    case K::Text: l->SetText(s.text); break;
                    case K::Size: l->SetDimensions(s.a, s.b); break;
                    case K::FontSize: l->fontSize = s.a; break;
                    case K::Overflow: l->overflow = static_cast<UILabelOverflow>(s.a); break;
                    case K::Read: break;
                }
                if (l == eager && (s.kind == K::Text || s.kind == K::Size)) (void)l->lines();
            }
            if (s.kind != K::Read) continue;
            // The size first: reading the lines lays out with the settings in force now.
            EXPECT_EQ(asked->width(), eager->width());
            EXPECT_EQ(asked->height(), eager->height());
            EXPECT_EQ(asked->lines(), eager->lines());
            EXPECT_EQ(asked->finalFontSize(), eager->finalFontSize());
            EXPECT_EQ(asked->width(), eager->width());
            EXPECT_EQ(asked->height(), eager->height());
        }
        GameObject::Destroy(eager->gameObject());
        GameObject::Destroy(asked->gameObject());
    }
}

TEST_F(UiDrawTest, TextByIdIsSetOnEnableAndAfterALanguageChange) {
    std::map<int, std::string> table = {{1050, "STAGE"}};
    UILocalization::SetProvider([&table](int id) -> std::optional<std::string> {
        auto it = table.find(id);
        if (it == table.end()) return std::nullopt;
        return it->second;
    });
    GameObject* go = Node("Caption", root);
    go->SetActive(false);
    auto* label = go->AddComponent<UILabel>();
    label->textId = 1050;
    EXPECT_EQ(label->text(), "");
    go->SetActive(true);
    EXPECT_EQ(label->text(), "STAGE");
    table[1050] = "ÉTAPE";
    UILocalization::LanguageChanged();
    EXPECT_EQ(label->text(), "ÉTAPE");
    label->SetTextId(4242);  // unknown id: the text stays
    EXPECT_EQ(label->text(), "ÉTAPE");
}

// True when one of the item's quads covers the point.
bool Covers(const DrawList& list, const DrawItem* item, Vector2 p) {
    for (int q = 0; item && q + 3 < item->vertexCount; q += 4) {
        Vector2 a = list.vertices[static_cast<std::size_t>(item->firstVertex + q)].position;
        Vector2 b = list.vertices[static_cast<std::size_t>(item->firstVertex + q + 2)].position;
        if (p.x > std::min(a.x, b.x) && p.x < std::max(a.x, b.x) && p.y > std::min(a.y, b.y) &&
            p.y < std::max(a.y, b.y)) {
            return true;
        }
    }
    return false;
}

TEST_F(UiDrawTest, MaskOverlayLeavesItsWindowClear) {
    auto* overlay = Node("Overlay", root)->AddComponent<UIMaskOverlay>();
    overlay->SetDimensions(720, 1280);
    overlay->SetColor(Color(0, 0, 0, 0.7f));
    GameObject* hole = Node("Mask", overlay->gameObject(), {-35.15f, -35.15f, 0});
    auto* window = hole->AddComponent<UIMaskWindow>();
    window->size = {70.3f, 70.3f};
    const DrawList& before = Frame();
    EXPECT_TRUE(Covers(before, before.FirstOfObject("Overlay"), {360, 640}));  // not built yet: no window
    window->Build();
    const DrawList& list = Frame();
    EXPECT_FALSE(Covers(list, list.FirstOfObject("Overlay"), {360, 640}));
    EXPECT_TRUE(Covers(list, list.FirstOfObject("Overlay"), {360, 700}));
    EXPECT_TRUE(Covers(list, list.FirstOfObject("Overlay"), {300, 640}));
    EXPECT_EQ(overlay->Windows().size(), 1u);
}

}  // namespace
