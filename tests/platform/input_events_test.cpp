// The fuller input of the engine: mouse buttons and click counts, keys held and pressed,
// the wheel over what lies under the pointer, hover enter and exit on widgets, drags taken
// over by a handler above the pressed object, and the focus hook apart from pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/PointerHandlers.h"
#include "platform/input/Collider2D.h"
#include "platform/ui/UIButton.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

// Records the pointer hooks of its object.
class Probe : public Component {
public:
    std::vector<std::string> got;
    std::vector<int> clicks;
    std::vector<PointerButton> buttons;

protected:
    void OnPointerDown(const PointerEvent& e) override {
        got.push_back("Down");
        buttons.push_back(e.button);
    }
    void OnPointerUp(const PointerEvent&) override { got.push_back("Up"); }
    void OnPointerClick(const PointerEvent& e) override {
        got.push_back("Click");
        clicks.push_back(e.clickCount);
        EXPECT_EQ(InputEvents::current(), &e);
    }
    void OnPointerEnter(const PointerEvent&) override { got.push_back("Enter"); }
    void OnPointerExit(const PointerEvent&) override { got.push_back("Exit"); }
};

// An editor cell: takes the wheel turned over it.
class WheelCell : public Component, public ScrollHandler {
public:
    float wheel = 0.0f;
    void OnScroll(const PointerEvent& e) override { wheel += e.scroll; }
};

// A list that takes drags begun on it or on anything below it.
class DragList : public Component, public DragHandler {
public:
    std::vector<std::string> got;
    void OnDragPress(const PointerEvent&) override { got.push_back("Press"); }
    void OnBeginDrag(const PointerEvent&) override { got.push_back("Begin"); }
    void OnDrag(const PointerEvent&) override { got.push_back("Drag"); }
    void OnDragRelease(const PointerEvent& e) override { got.push_back(e.dragging ? "Release(dragged)" : "Release"); }
};

class Focus : public Component {
public:
    std::vector<std::string> got;

protected:
    void OnApplicationPause(bool p) override { got.push_back(p ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool f) override { got.push_back(f ? "Focus" : "NoFocus"); }
};

class InputEventsTest : public ui_test::UiFixture {
protected:
    // A widget with a click area and a probe, at a UI position.
    Probe* Box(const std::string& name, GameObject* parent, Vector3 at, int w = 100, int h = 100) {
        UISprite* s = Sprite(name, parent, "white", w, h, 1, at);
        s->gameObject()->AddComponent<BoxCollider2D>();
        UISystem::LayoutNow();
        return s->gameObject()->AddComponent<Probe>();
    }
};

}  // namespace

TEST_F(InputEventsTest, ClickCountsMakeADoubleClickOneDoubleNeverTwoSingles) {
    GameObject* a = Box("A", root, {})->gameObject();
    GameObject* b = Box("B", root, {200, 0, 0})->gameObject();
    struct Case {
        const char* what;
        std::vector<GameObject*> targets;
        std::vector<PointerButton> buttons;
        int framesBetween;
        std::vector<int> countsOnA;
    };
    const PointerButton L = PointerButton::Left, R = PointerButton::Right;
    const std::vector<Case> cases = {
        {"two quick clicks", {a, a}, {L, L}, 5, {1, 2}},
        {"three quick clicks", {a, a, a}, {L, L, L}, 5, {1, 2, 1}},
        {"two clicks in one frame", {a, a}, {L, L}, 0, {1, 2}},
        {"two slow clicks", {a, a}, {L, L}, 30, {1, 1}},
        {"left then right", {a, a}, {L, R}, 5, {1, 1}},
        {"right double", {a, a}, {R, R}, 5, {1, 2}},
        {"a click on another object between", {a, b, a}, {L, L, L}, 5, {1, 1}},
    };
    for (const Case& c : cases) {
        auto* probe = a->GetComponent<Probe>();
        probe->clicks.clear();
        backend->StepSeconds(1.0f);  // no double with the previous case
        for (std::size_t i = 0; i < c.targets.size(); ++i) {
            backend->Click(c.targets[i], c.buttons[i]);
            backend->Step(c.framesBetween > 0 ? c.framesBetween : 0);
        }
        backend->Step();
        EXPECT_EQ(probe->clicks, c.countsOnA) << c.what;
    }
}

TEST_F(InputEventsTest, EveryHookCarriesTheButtonOfThePressAndButtonsOnlyTakeTheLeftOne) {
    Probe* p = Box("Cell", root, {});
    int clicked = 0;
    auto* button = p->gameObject()->AddComponent<UIButton>();
    button->onClick.push_back(EventDelegate([&](GameObject*) { ++clicked; }));
    backend->Click(p->gameObject(), PointerButton::Right);
    backend->Click(p->gameObject(), PointerButton::Middle);
    backend->Step();
    EXPECT_EQ(p->buttons, (std::vector<PointerButton>{PointerButton::Right, PointerButton::Middle}));
    EXPECT_EQ(clicked, 0);
    backend->Click(p->gameObject());
    backend->Step();
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(InputEvents::current(), nullptr);
}

TEST_F(InputEventsTest, KeysAreHeldAcrossFramesAndPressedOnlyInTheirFirst) {
    backend->KeyDown(KeyCode::LeftControl);
    backend->Step();
    EXPECT_TRUE(InputEvents::GetKeyDown(KeyCode::LeftControl));
    EXPECT_TRUE(InputEvents::GetKey(KeyCode::LeftControl));
    backend->KeyDown(KeyCode::LeftControl, true);  // the platform repeats a held key
    backend->Step();
    EXPECT_FALSE(InputEvents::GetKeyDown(KeyCode::LeftControl));
    EXPECT_TRUE(InputEvents::GetKey(KeyCode::LeftControl));
    EXPECT_EQ(InputEvents::keysTyped(), std::vector<KeyCode>{KeyCode::LeftControl});
    backend->KeyPress(KeyCode::O);  // down and up in one frame
    backend->KeyUp(KeyCode::LeftControl);
    backend->Step();
    EXPECT_TRUE(InputEvents::GetKeyDown(KeyCode::O));
    EXPECT_FALSE(InputEvents::GetKey(KeyCode::O));
    EXPECT_TRUE(InputEvents::GetKeyUp(KeyCode::LeftControl));
    EXPECT_FALSE(InputEvents::GetKey(KeyCode::LeftControl));
    backend->Step();
    EXPECT_FALSE(InputEvents::GetKeyDown(KeyCode::O));
    EXPECT_FALSE(InputEvents::GetKeyUp(KeyCode::LeftControl));
    EXPECT_EQ(ParseKeyCode("LeftControl"), KeyCode::LeftControl);
    EXPECT_EQ(ParseKeyCode(KeyCodeName(KeyCode::F12)), KeyCode::F12);
    EXPECT_EQ(ParseKeyCode("Ctrl"), KeyCode::None);
}

TEST_F(InputEventsTest, TheWheelOverACellReachesThatCell) {
    // A 9 x 9 grid of editor cells, 70 pixels apart.
    std::vector<WheelCell*> cells;
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            UISprite* s = Sprite("EBoard_" + std::to_string(row * 9 + col + 1), root, "white", 68, 68, 1,
                                 {-280.0f + 70.0f * col, 280.0f - 70.0f * row, 0});
            s->gameObject()->AddComponent<BoxCollider2D>();
            cells.push_back(s->gameObject()->AddComponent<WheelCell>());
        }
    }
    UISystem::LayoutNow();
    for (int index : {0, 40, 44, 80}) {
        backend->Wheel(ScreenOf(cells[static_cast<std::size_t>(index)]->gameObject()), -1.0f);
        backend->Step();
        EXPECT_FLOAT_EQ(InputEvents::scrollDelta(), -1.0f);
        EXPECT_EQ(InputEvents::hoveredObject(), cells[static_cast<std::size_t>(index)]->gameObject());
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const bool turned = i == 0 || i == 40 || i == 44 || i == 80;
        EXPECT_FLOAT_EQ(cells[i]->wheel, turned ? -1.0f : 0.0f) << "cell " << i;
    }
    // Over a part of a cell without a handler of its own, the cell still takes it.
    UISprite* mark = Sprite("Focus", cells[10]->gameObject(), "white", 20, 20, 2);
    mark->gameObject()->AddComponent<BoxCollider2D>();
    UISystem::LayoutNow();
    backend->Wheel(ScreenOf(mark->gameObject()), 2.0f);
    backend->Step();
    EXPECT_FLOAT_EQ(cells[10]->wheel, 2.0f);
    backend->Step();
    EXPECT_FLOAT_EQ(InputEvents::scrollDelta(), 0.0f);
}

TEST_F(InputEventsTest, TheMouseEntersAndLeavesWidgetsWithoutAPress) {
    Probe* a = Box("A", root, {});
    Probe* b = Box("B", root, {200, 0, 0});
    backend->PointerMove(ScreenOf(a->gameObject()));
    backend->Step();
    backend->PointerMove(ScreenOf(b->gameObject()));
    backend->Step();
    backend->PointerMove({-100000, -100000});  // left the window
    backend->Step();
    EXPECT_EQ(a->got, (std::vector<std::string>{"Enter", "Exit"}));
    EXPECT_EQ(b->got, (std::vector<std::string>{"Enter", "Exit"}));
}

TEST_F(InputEventsTest, ADragStartedOnARowIsTheListsAndNeverClicksTheRow) {
    GameObject* list = Node("List", root);
    auto* handler = list->AddComponent<DragList>();
    Probe* row = Box("Row", list, {});
    const Vector2 at = ScreenOf(row->gameObject());
    // Below the threshold it is a tap: the row clicks, the list saw a press only.
    backend->PointerDown(at);
    backend->PointerMove(at + Vector2(0, InputEvents::dragThreshold() - 1));
    backend->PointerUp(at + Vector2(0, InputEvents::dragThreshold() - 1));
    backend->Step();
    EXPECT_EQ(row->got, (std::vector<std::string>{"Enter", "Down", "Up", "Click"}));
    EXPECT_EQ(handler->got, (std::vector<std::string>{"Press", "Release"}));
    row->got.clear();
    handler->got.clear();
    // Past it, the row is let go as the drag begins and gets no click at the release.
    backend->PointerDown(at);
    backend->Step();
    backend->PointerMove(at + Vector2(0, 30));
    backend->Step();
    backend->PointerMove(at + Vector2(0, 40));
    backend->PointerMove(at);  // back over the row
    backend->PointerUp(at);
    backend->Step();
    EXPECT_EQ(row->got, (std::vector<std::string>{"Down", "Up"}));
    EXPECT_EQ(handler->got,
              (std::vector<std::string>{"Press", "Begin", "Drag", "Drag", "Drag", "Release(dragged)"}));
    // The right button never drags.
    handler->got.clear();
    backend->MouseDown(at, PointerButton::Right);
    backend->PointerMove(at + Vector2(0, 50));
    backend->MouseUp(at + Vector2(0, 50), PointerButton::Right);
    backend->Step();
    EXPECT_TRUE(handler->got.empty());
}

TEST_F(InputEventsTest, FocusHasItsOwnHookApartFromPause) {
    auto* f = Node("Options", nullptr)->AddComponent<Focus>();
    backend->KeyDown(KeyCode::LeftControl);
    backend->FocusLost();
    backend->FocusLost();  // repeated: ignored
    backend->Step();
    EXPECT_FALSE(InputEvents::hasFocus());
    // A key released in another window sends no release here.
    EXPECT_FALSE(InputEvents::GetKey(KeyCode::LeftControl));
    backend->Pause();
    backend->Resume();
    backend->FocusGained();
    backend->Step();
    EXPECT_TRUE(InputEvents::hasFocus());
    EXPECT_EQ(f->got, (std::vector<std::string>{"NoFocus", "Pause", "Resume", "Focus"}));
}

TEST_F(InputEventsTest, TypedTextLastsAFrameAndTheCompositionUntilItChanges) {
    backend->ComposeText("하");
    backend->Step();
    EXPECT_EQ(InputEvents::compositionString(), "하");
    EXPECT_EQ(InputEvents::compositionCursor(), 1);
    backend->Step();
    EXPECT_EQ(InputEvents::compositionString(), "하");
    backend->TypeText("한");
    backend->ComposeText("ㄱ");
    backend->Step();
    EXPECT_EQ(InputEvents::inputString(), "한");
    EXPECT_EQ(InputEvents::compositionString(), "ㄱ");
    backend->Step();
    EXPECT_EQ(InputEvents::inputString(), "");
    // A listener that takes the text keeps it from the frame's text.
    const int id = InputEvents::AddListener([](const InputEvent& e) { return e.type == InputEventType::TextInput; });
    backend->TypeText("x");
    backend->Step();
    EXPECT_EQ(InputEvents::inputString(), "");
    InputEvents::RemoveListener(id);
}
