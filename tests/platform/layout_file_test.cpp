// Layout files: a widget tree from data, children by path, handlers by name, and clear
// errors for bad files that still leave the rest of the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/input/Collider2D.h"
#include "platform/layout/UIComponents.h"
#include "platform/layout/UILayout.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UIAnchor.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UILocalization.h"
#include "platform/ui/UITree.h"
#include "platform/ui/UITweens.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

// Test component that records the name of the object passed to its handler, one entry per call.
// The layout text can attach it by name through "components", or a test can add it itself, and the
// clicks are then read back after a tap.
class ScreenProbe : public Component {
public:
    std::vector<std::string> clicks;
    void ButtonClick(GameObject* pressed) { clicks.push_back(pressed->name()); }
};
// Layout text refers to the handler and the component by string, so both names are registered
// during static initialisation, before any test body runs. The && registers the component only
// when the method registration has returned true.
const bool kScreenProbe = Methods::Register("ButtonClick", &ScreenProbe::ButtonClick) &&
                          UIComponents::Register<ScreenProbe>("ScreenProbe");

// Only the root gives a layer, so a child's layer shows what it inherits. "Caption" has a text id
// and no text, "Glow" has no size, and its tween turns playOnEnable off; the first test checks
// what each of these leads to.
const char* kScreen = R"({
  "name": "Screen", "layer": 5, "components": ["ScreenProbe"],
  "panel": {"depth": 3},
  "children": [
    {"name": "Top", "anchor": {"side": "Top", "relativeOffset": [0, -0.02]}, "children": [
      {"name": "Caption", "pos": [-250, -40], "label": {"textId": 1050, "fontSize": 26, "outline": "#28144a"}},
      {"name": "Pause", "pos": [280, -60], "sprite": {"name": "white", "size": [80, 80], "depth": 2},
       "button": {"onClick": "ButtonClick"}},
      {"name": "Hidden", "active": false, "widget": {"size": [10, 10]}}
    ]},
    {"name": "Slots", "grid": {"cellWidth": 100, "pivot": "Center"}, "children": [
      {"name": "A", "widget": {}}, {"name": "B", "widget": {}}, {"name": "C", "widget": {}}
    ]},
    {"name": "Glow", "sprite": {"name": "item_01", "pixelPerfect": true},
     "tweens": [{"type": "Scale", "from": 1, "to": 1.2, "duration": 0.5, "style": "PingPong", "playOnEnable": false}]}
  ]
})";

class LayoutTest : public ui_test::UiFixture {
protected:
    // The text provider is set through a static call and would outlive the test, so it is cleared
    // here; otherwise later tests would still see "STAGE" for id 1050.
    void TearDown() override {
        UILocalization::SetProvider({});
        UiFixture::TearDown();
    }
    // Presses and releases at the same screen point, then steps one frame, after which the tests
    // expect the click to have been handled. The ASSERT returns from this helper only: when the
    // object has no screen point, nothing is pressed and the calling test goes on.
    void Tap(GameObject* go) {
        Vector2 at;
        ASSERT_TRUE(UITree::ScreenPoint(go, at));
        backend->PointerDown(at);
        backend->PointerUp(at);
        backend->Step();
    }
};

TEST_F(LayoutTest, BuildsTheTreeFindsChildrenByPathAndBindsHandlersByName) {
    // Only id 1050 has a text, so the caption can read "STAGE" only if its textId was looked up
    // here.
    UILocalization::SetProvider([](int id) -> std::optional<std::string> {
        if (id == 1050) return std::string("STAGE");
        return std::nullopt;
    });
    // The capture has to exist before the layout is built, since the errors it counts are logged
    // during the build.
    Log::Capture log;
    GameObject* screen = UILayout::InstantiateText(kScreen, "UI/Screen.json", root);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(UILayout::LastErrorCount(), 0);
    EXPECT_EQ(screen->name(), "Screen");
    EXPECT_EQ(screen->layer(), 5);
    EXPECT_EQ(UILayout::FindObject(screen, "Top/Pause")->layer(), 5);  // children take the layer
    EXPECT_EQ(screen->GetComponent<UIPanel>()->depth(), 3);

    auto* caption = UILayout::Find<UILabel>(screen, "Top/Caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "STAGE");
    // The file names no alignment for the caption, so this is the value a label has when the key
    // is left out.
    EXPECT_EQ(caption->alignment, TextAlign::Center);
    EXPECT_FALSE(UILayout::FindObject(screen, "Top/Hidden")->activeSelf());
    // The anchor pinned the top group: 2 % below the top of the screen.
    EXPECT_NEAR(ScreenOf(UILayout::FindObject(screen, "Top")).y, 1280 * 0.98f, 0.05f);
    // The grid laid its cells out around its origin.
    EXPECT_EQ(UILayout::FindObject(screen, "Slots/A")->transform()->localPosition.x, -100.0f);
    // Three cells, each 100 wide, centred on the origin stand at -100, 0 and 100. Checking the
    // first and the last pins down both the spacing and the centring.
    EXPECT_EQ(UILayout::FindObject(screen, "Slots/C")->transform()->localPosition.x, 100.0f);
    // Pixel-perfect: the sprite's own size.
    EXPECT_EQ(UILayout::Find<UISprite>(screen, "Glow")->width(), 144);
    // The tween component is created all the same; playOnEnable false only keeps it from starting.
    EXPECT_FALSE(UILayout::Find<TweenScale>(screen, "Glow")->isPlaying());

    GameObject* pause = UILayout::FindObject(screen, "Top/Pause");
    Tap(pause);
    EXPECT_EQ(screen->GetComponent<ScreenProbe>()->clicks, std::vector<std::string>{"Pause"});
    // Bound from code as well.
    ASSERT_TRUE(UILayout::Bind(screen, "Top/Pause", screen->GetComponent<ScreenProbe>(), "ButtonClick"));
    // Bind adds a handler beside the one from the file and does not replace it. The first tap
    // recorded one click, and this one calls ButtonClick twice, so the total is 1 + 2 = 3.
    Tap(pause);
    EXPECT_EQ(screen->GetComponent<ScreenProbe>()->clicks.size(), 3u);
    log.Clear();
    // A path that leads nowhere gives null and also logs an error with the path in it. The log was
    // cleared first so that the match can only come from this look-up.
    EXPECT_EQ(UILayout::FindObject(screen, "Top/Nope"), nullptr);
    EXPECT_TRUE(log.Contains("Top/Nope", LogLevel::Error));
}

// Each fault costs only the part it belongs to. "Frame" loses its picture but keeps its children,
// and "Buy" keeps its button but has no handler.
TEST_F(LayoutTest, MissingSpriteOrUnknownHandlerNamesFileAndWidgetAndTheRestShows) {
    Log::Capture log;
    GameObject* screen = UILayout::InstantiateText(R"({"name": "Shop", "layer": 5, "components": ["ScreenProbe"],
      "children": [
        {"name": "Frame", "sprite": {"name": "no_such_sprite", "size": [300, 200]}, "children": [
          {"name": "Buy", "sprite": {"name": "white", "size": [100, 50]}, "button": {"onClick": "OnBuyTypo"}},
          {"name": "Odd", "widget": {"size": "big"}, "components": ["NoSuchComponent"]}
        ]},
        {"name": "Title", "label": {"text": "Shop", "fontSize": 30}}
      ]})",
                                                   "UI/Shop.json", root);
    EXPECT_TRUE(log.Contains("UI/Shop.json: widget \"Frame\": no sprite \"no_such_sprite\"", LogLevel::Error));
    EXPECT_TRUE(log.Contains("UI/Shop.json: widget \"Frame/Buy\": unknown handler \"OnBuyTypo\"", LogLevel::Error));
    EXPECT_TRUE(log.Contains("widget \"Frame/Odd\": \"size\"", LogLevel::Error));
    EXPECT_TRUE(log.Contains("unknown component \"NoSuchComponent\"", LogLevel::Error));
    // One error for each fault in the text: the sprite, the handler, the size that is a word, and
    // the component name.
    EXPECT_EQ(UILayout::LastErrorCount(), 4);
    backend->Step();
    EXPECT_TRUE(UILayout::Find<UISprite>(screen, "Frame/Buy")->isVisible());
    EXPECT_TRUE(UILayout::Find<UILabel>(screen, "Title")->isVisible());
    // The button belongs to "Buy" alone. Its parent must not receive one, and the button on "Buy"
    // exists with an empty handler list.
    EXPECT_TRUE(UILayout::FindObject(screen, "Frame")->GetComponent<UIButton>() == nullptr);
    EXPECT_TRUE(UILayout::Find<UIButton>(screen, "Frame/Buy")->onClick.empty());
}

TEST_F(LayoutTest, MalformedFilesGiveOneErrorLineWithThePositionAndAnEmptyObject) {
    // "where" is the piece of the error line to look for, and also labels the case in the failure
    // trace.
    struct Case {
        const char* text;
        const char* where;
    };
    // Kept in a named string because the case table holds only a pointer into it; it must outlive
    // the loop and stay unchanged. 64 open brackets are accepted, so the fault is at the 65th,
    // column 65.
    std::string deep(200, '[');
    const Case cases[] = {
        {"{\n  \"name\": \"Pop\",\n  \"children\": [ {\"name\": \"A\"} \n", "UI/Bad.json:4:1"},
        {"{\"name\": \"Pop\", \"children\": [}", "UI/Bad.json:1:30"},
        {deep.c_str(), "UI/Bad.json:1:65: nested more than 64"},
        {"", "UI/Bad.json:1:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // A new capture for each case keeps the count of one error from including those of earlier
        // cases.
        Log::Capture log;
        GameObject* empty = UILayout::InstantiateText(c.text, "UI/Bad.json", root);
        ASSERT_NE(empty, nullptr);
        // The name comes from the path "UI/Bad.json", not from the text: two of the cases do
        // contain "Pop", but nothing of a text that fails to parse is used.
        EXPECT_EQ(empty->name(), "Bad");
        EXPECT_EQ(empty->transform()->childCount(), 0);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(c.where, LogLevel::Error)) << (log.Lines().empty() ? "" : log.Lines()[0].text);
    }
    // Fields of the wrong kind are reported and skipped, never thrown.
    Log::Capture log;
    UILayout::InstantiateText(R"({"pos": "here", "children": [{"name": "X", "scale": [1], "rot": true,
        "label": {"fontSize": 1e300, "textId": "ten"}, "tweens": [{"type": "Wobble"}], "animator": {}},
        {"name": "Huge", "widget": {"size": [1e30, 5]}}, {"name": "Big", "label": {"fontSize": 5000, "text": "x"}}]})",
                              "UI/Kinds.json", root);
    // Nine bad values, nine errors: pos, scale, rot, the font size 1e300, the textId that is a
    // word, the tween type, the animator without a controller, the size 1e30 and the font size
    // 5000. One fault must neither hide the next nor be reported twice.
    EXPECT_EQ(log.Count(LogLevel::Error), 9);
    backend->Step();  // and it still draws
    // A file that is not there.
    log.Clear();
    // Even without a file the caller gets an object, named after the last part of the path, so it
    // need not handle null here.
    GameObject* missing = UILayout::Instantiate("UI/NoSuchLayout", root);
    EXPECT_EQ(missing->name(), "NoSuchLayout");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(LayoutTest, AppliesOntoAnObjectTheGameMadeAndRunsItsAnimator) {
    GameObject* hud = Node("HUD", root);
    // The layout text lists no components, so the handler name can only be resolved to this probe,
    // which was put on the object beforehand.
    auto* probe = hud->AddComponent<ScreenProbe>();
    Log::Capture log;
    // Here onClick is a list of objects with a "method" key; the other layouts use a plain string.
    // The text gives no root name either, so the object keeps "HUD".
    ASSERT_TRUE(UILayout::ApplyText(R"({"children": [
        {"name": "Skip", "sprite": {"name": "white", "size": [120, 60]}, "button": {"onClick": [{"method": "ButtonClick"}]},
         "animator": {"controller": "Anim/NoSuchController"}}]})",
                                    "UI/Hud.json", hud));
    EXPECT_EQ(hud->name(), "HUD");
    EXPECT_TRUE(log.Contains("Anim/NoSuchController", LogLevel::Error));
    // A controller that cannot be loaded is logged, yet the Animator component is still added.
    EXPECT_NE(UILayout::Find<Animator>(hud, "Skip"), nullptr);
    Tap(UILayout::FindObject(hud, "Skip"));
    EXPECT_EQ(probe->clicks, std::vector<std::string>{"Skip"});
}

TEST_F(LayoutTest, AFileEditedBetweenInstancesIsBuiltFromItsNewKeys) {
    namespace fs = std::filesystem;
    // The random number keeps test runs that share the temporary folder from writing into each
    // other's files.
    const fs::path dir = fs::temp_directory_path() / ("layout_edit_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir / "UI");
    Resources::SetRoot(dir);
    // The stream is a temporary, so it is closed and its text written out by the end of the
    // statement, before the layout is read.
    const auto write = [&](const std::string& text) { std::ofstream(dir / "UI" / "Edit.json", std::ios::trunc) << text; };
    struct Step {
        const char* text;
        const char* child;
        int width;
        int errors;
    };
    // The bad size in the third step must give 100, the width of a widget without a usable size,
    // and not the 30 of the step before. The fourth step shows that a corrected file leaves no
    // error behind.
    const Step steps[] = {
        {R"({"name": "Pop", "children": [{"name": "A", "widget": {"size": [10, 20]}}]})", "A", 10, 0},
        {R"({"name": "Pop", "children": [{"name": "B", "widget": {"size": [30, 20]}}]})", "B", 30, 0},
        {R"({"name": "Pop", "children": [{"name": "B", "widget": {"size": "wide"}}]})", "B", 100, 1},
        {R"({"name": "Pop", "children": [{"name": "B", "widget": {"size": [30, 20]}}]})", "B", 30, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text);
        write(step.text);
        // Drops what was kept from the previous step, so the next build starts from the text just
        // written.
        UILayout::ClearCache();
        // The second pass builds again without clearing the cache, and must give the same child,
        // width and error count: a fault is reported for every instance, not only when the file is
        // first read.
        for (int twice = 0; twice < 2; ++twice) {
            Log::Capture log;
            GameObject* pop = UILayout::Instantiate("UI/Edit", root);
            EXPECT_EQ(UILayout::LastErrorCount(), step.errors);
            EXPECT_EQ(pop->transform()->childCount(), 1);
            auto* w = UILayout::Find<UIWidget>(pop, step.child);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->width(), step.width);
            if (step.errors > 0) {
                EXPECT_TRUE(log.Contains("UI/Edit.json: widget \"B\": \"size\" is [x, y] or [x, y, z]", LogLevel::Error));
            }
        }
    }
    // The resource root and the layout cache are shared by the whole process, so both are reset
    // for the tests that follow. The error_code overload then keeps a failed clean-up from
    // throwing.
    Resources::SetRoot({});
    UILayout::ClearCache();
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
