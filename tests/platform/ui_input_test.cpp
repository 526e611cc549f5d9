// Touch on widgets: hit order by drawing depth, blockers, buttons and their handlers,
// toggles and drops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Collider2D.h"
#include "platform/ui/UIBlocker.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIEventTrigger.h"
#include "platform/ui/UIToggle.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

// Records which objects its handlers were called with.
class Receiver : public Component {
public:
    std::vector<std::string> calls;
    void ButtonClick(GameObject* pressed) { calls.push_back(pressed ? pressed->name() : "null"); }
    void Plain() { calls.push_back("plain"); }
};
const bool kReceiverMethods =
    Methods::Register("ButtonClick", &Receiver::ButtonClick) && Methods::Register("Plain", &Receiver::Plain);

class PieceProbe : public Component {
public:
    int downs = 0;

protected:
    void OnPointerDown(const PointerEvent&) override { ++downs; }
};

class UiInputTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        receiver = Node("Receiver", nullptr)->AddComponent<Receiver>();
    }
    UIButton* Button(const std::string& name, GameObject* parent, int depth, Vector3 at = {}, int w = 200, int h = 100) {
        UISprite* s = Sprite(name, parent, "white", w, h, depth, at);
        s->gameObject()->AddComponent<BoxCollider2D>();
        auto* b = s->gameObject()->AddComponent<UIButton>();
        b->onClick.push_back(EventDelegate(receiver, "ButtonClick", true));
        UISystem::LayoutNow();
        return b;
    }
    // A piece of the board: a world collider the match camera sees.
    PieceProbe* Piece(float z = 0.0f) {
        GameObject* go = GameObject::Create("Piece");
        go->transform()->localPosition = Vector3(0, 0, z);
        go->AddComponent<BoxCollider2D>()->size = {0.72f, 0.72f};
        return go->AddComponent<PieceProbe>();
    }
    void Tap(Vector2 at = {360, 640}) {
        backend->PointerDown(at);
        backend->PointerUp(at);
        backend->Step();
    }
    Receiver* receiver = nullptr;
};

TEST_F(UiInputTest, HitOrderFollowsPanelDepthThenWidgetDepth) {
    // Same panel: the higher widget depth wins whatever the creation order or z.
    Button("High", root, 5, {0, 0, 5});
    Button("Low", root, 3, {0, 0, -5});
    EXPECT_EQ(PointerRouter::HitTest({360, 640})->name(), "High");
    // A panel of higher depth wins over any widget of a lower panel.
    GameObject* popup = Node("Popup", root);
    popup->AddComponent<UIPanel>()->SetDepth(2);
    Button("PopupButton", popup, 0);
    EXPECT_EQ(PointerRouter::HitTest({360, 640})->name(), "PopupButton");
    popup->GetComponent<UIPanel>()->SetDepth(-1);  // settable at run time
    EXPECT_EQ(PointerRouter::HitTest({360, 640})->name(), "High");
    Tap();
    EXPECT_EQ(receiver->calls, std::vector<std::string>{"High"});
}

TEST_F(UiInputTest, BlockerStopsBoardTouchesExceptARaisedObject) {
    PieceProbe* piece = Piece();
    Sprite("Caption", root, "white", 720, 1280, 1);  // no click area: not in the way
    Tap();
    EXPECT_EQ(piece->downs, 1);

    GameObject* dim = Sprite("Dimmer", root, "white", 720, 1280, 2)->gameObject();
    dim->AddComponent<BoxCollider2D>();
    dim->AddComponent<UIBlocker>();
    UISystem::LayoutNow();
    Tap();
    EXPECT_EQ(piece->downs, 1);
    EXPECT_EQ(PointerRouter::HitTest({360, 640}), dim);

    // A button above the dimmer still works; one beneath it does not.
    GameObject* popup = Node("Popup", root);
    popup->AddComponent<UIPanel>()->SetDepth(3);
    Button("Close", popup, 0, {0, 300, 0});
    Button("Behind", root, 0, {0, -300, 0});
    Tap({360, 940});
    Tap({360, 340});
    EXPECT_EQ(receiver->calls, std::vector<std::string>{"Close"});

    // The tutorial raises a piece in front of its overlay: it gets the touch.
    piece->transform()->localPosition.z = dim->transform()->position().z - 1.0f;
    Tap();
    EXPECT_EQ(piece->downs, 2);
}

TEST_F(UiInputTest, ButtonDisabledInItsHandlerStaysDisabledAndIgnoresTouches) {
    UIButton* b = Button("Buy", root, 1);
    int later = 0;
    b->onClick.insert(b->onClick.begin(), EventDelegate([b](GameObject*) { b->SetIsEnabled(false); }));
    b->onClick.push_back(EventDelegate([&later](GameObject*) { ++later; }));
    const Color normal = b->GetComponent<UIWidget>()->color();
    Tap();
    EXPECT_EQ(receiver->calls, std::vector<std::string>{"Buy"});  // the rest of the click's handlers ran
    EXPECT_EQ(later, 1);
    EXPECT_FALSE(b->isEnabled());
    EXPECT_NE(b->GetComponent<UIWidget>()->color(), normal);  // the disabled look, not the released one
    Tap();
    EXPECT_EQ(later, 1);
    b->SetIsEnabled(true);
    EXPECT_EQ(b->GetComponent<UIWidget>()->color(), normal);
}

TEST_F(UiInputTest, HandlersAreReplaceableAndTheClickAreaCanBeSwitchedOff) {
    PieceProbe* piece = Piece();
    UIButton* b = Button("Pause", root, 1);
    int presses = 0, releases = 0;
    b->onPress.push_back(EventDelegate([&](GameObject*) { ++presses; }));
    b->onRelease.push_back(EventDelegate([&](GameObject*) { ++releases; }));
    // A handler that replaces the list while it runs.
    EventDelegate::Set(b->onClick, EventDelegate([b, this](GameObject*) {
                           EventDelegate::Set(b->onClick, EventDelegate(receiver, "Plain"));
                       }));
    Tap();
    Tap();
    EXPECT_EQ(receiver->calls, std::vector<std::string>{"plain"});
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(releases, 2);
    EXPECT_EQ(piece->downs, 0);
    b->SetClickArea(false);
    Tap();
    EXPECT_EQ(piece->downs, 1);
    EXPECT_EQ(receiver->calls.size(), 1u);
}

TEST_F(UiInputTest, ToggleGroupsAreExclusiveAndDropsReachTheObjectUnderTheRelease) {
    std::vector<std::string> changes;
    UIToggle* toggles[2];
    for (int i = 0; i < 2; ++i) {
        UISprite* s = Sprite("Lang" + std::to_string(i), root, "white", 100, 100, 1, {i * 200.0f - 100, 0, 0});
        s->gameObject()->AddComponent<BoxCollider2D>();
        toggles[i] = s->gameObject()->AddComponent<UIToggle>();
        toggles[i]->group = 1;
        toggles[i]->activeSprite = Sprite("Check", s->gameObject(), "white", 40, 40, 2);
        toggles[i]->onChange.push_back(EventDelegate([&changes](GameObject* go) {
            changes.push_back(go->name() + (UIToggle::current->value() ? "+" : "-"));
        }));
    }
    UISystem::LayoutNow();
    Tap({260, 640});
    Tap({460, 640});
    Tap({460, 640});  // clicking the one that is on keeps it on
    EXPECT_EQ(changes, (std::vector<std::string>{"Lang0+", "Lang0-", "Lang1+"}));
    EXPECT_EQ(UIToggle::GetActiveToggle(1), toggles[1]);
    EXPECT_EQ(toggles[0]->activeSprite->alpha(), 0.0f);

    // Drag from one toggle onto the other: the second receives the drop.
    auto* trigger = toggles[1]->gameObject()->AddComponent<UIEventTrigger>();
    std::string dropped;
    trigger->onDrop.push_back(EventDelegate([&dropped](GameObject* go) { dropped = go ? go->name() : "null"; }));
    backend->PointerDown({260, 640});
    backend->PointerMove({460, 640});
    backend->PointerUp({460, 640});
    backend->Step();
    EXPECT_EQ(dropped, "Lang0");
}

}  // namespace
