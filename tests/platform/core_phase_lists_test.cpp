// The Update and LateUpdate phases visit only components whose class defines the hook,
// whatever its access or where in the class chain it is defined, in registration order
// (clones included), and call a component enabled or activated later from its next frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

using namespace engine;

namespace {

std::vector<std::string> g_Calls;

class Quiet : public Component {};

class Public : public Component {
public:
    void Update() override { g_Calls.push_back(name() + " Update"); }
};

class Guarded : public Component {
protected:
    void LateUpdate() override { g_Calls.push_back(name() + " LateUpdate"); }
};

class Hidden : public Component {
    void Update() override { g_Calls.push_back(name() + " Update"); }
};

// Inherits its parent's hook without naming it.
class Heir : public Guarded {};

class Exposed : public Component {
public:
    using Component::Update;  // names the base's, defines none
};

bool Listed(const std::vector<Component*>& list, const Component* c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

}  // namespace

TEST(CorePhaseLists, OnlyClassesThatDefineAHookAreVisited) {
    HeadlessBackend backend;
    g_Calls.clear();
    const std::size_t updatesBefore = World::UpdateList().size();
    const std::size_t lateBefore = World::LateUpdateList().size();
    GameObject* many = GameObject::Create("many");
    for (int i = 0; i < 200; ++i) many->AddComponent<Quiet>();
    many->AddComponent<Exposed>();
    EXPECT_EQ(World::UpdateList().size(), updatesBefore);
    EXPECT_EQ(World::LateUpdateList().size(), lateBefore);

    auto* pub = GameObject::Create("pub")->AddComponent<Public>();
    auto* guarded = GameObject::Create("guarded")->AddComponent<Guarded>();
    auto* hidden = GameObject::Create("hidden")->AddComponent<Hidden>();
    auto* heir = GameObject::Create("heir")->AddComponent<Heir>();
    EXPECT_TRUE(Listed(World::UpdateList(), pub));
    EXPECT_FALSE(Listed(World::LateUpdateList(), pub));
    EXPECT_TRUE(Listed(World::LateUpdateList(), guarded));
    EXPECT_FALSE(Listed(World::UpdateList(), guarded));
    EXPECT_TRUE(Listed(World::UpdateList(), hidden));
    EXPECT_TRUE(Listed(World::LateUpdateList(), heir));
    backend.Step();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"pub Update", "hidden Update", "guarded LateUpdate", "heir LateUpdate"}));
}

TEST(CorePhaseLists, EnabledLaterClonedAndRemovedComponentsKeepTheOrder) {
    HeadlessBackend backend;
    g_Calls.clear();
    auto* a = GameObject::Create("a")->AddComponent<Public>();
    a->SetEnabled(false);
    GameObject* sleeping = GameObject::Create("b");
    sleeping->SetActive(false);
    sleeping->AddComponent<Public>();
    GameObject::Create("c")->AddComponent<Public>();
    backend.Step();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"c Update"}));

    // Enabled and activated later: called from the next frame on, in registration order.
    g_Calls.clear();
    a->SetEnabled(true);
    sleeping->SetActive(true);
    backend.Step();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a Update", "b Update", "c Update"}));

    // A clone keeps its class's hooks and comes after the others; a destroyed one is gone
    // after its last frame.
    GameObject* copy = GameObject::Instantiate(a->gameObject(), nullptr, true);
    copy->SetName("a2");
    GameObject::Destroy(sleeping);
    backend.Step();
    g_Calls.clear();
    backend.Step();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a Update", "c Update", "a2 Update"}));

    // Many removals (the lists close their holes) leave the rest in order.
    std::vector<GameObject*> extra;
    for (int i = 0; i < 300; ++i) {
        extra.push_back(GameObject::Create("x"));
        extra.back()->AddComponent<Public>();
    }
    backend.Step();
    for (GameObject* go : extra) GameObject::Destroy(go);
    backend.Step();
    g_Calls.clear();
    backend.Step();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a Update", "c Update", "a2 Update"}));
}

namespace {
// In its Update, turns one component off and another back on.
class Switcher : public Component {
public:
    Component* off = nullptr;
    Component* on = nullptr;
    GameObject* hide = nullptr;

protected:
    void Update() override {
        g_Calls.push_back(name() + " Update");
        if (off) off->SetEnabled(false);
        if (on) on->SetEnabled(true);
        if (hide) hide->SetActive(false);
    }
};
}  // namespace

TEST(CorePhaseLists, ChangesDuringThePhaseCountForTheComponentsStillToCome) {
    HeadlessBackend backend;
    g_Calls.clear();
    auto* sw = GameObject::Create("switch")->AddComponent<Switcher>();
    auto* later = GameObject::Create("later")->AddComponent<Public>();
    auto* back = GameObject::Create("back")->AddComponent<Public>();
    auto* hidden = GameObject::Create("hidden")->AddComponent<Public>();
    backend.Step();  // all started
    back->SetEnabled(false);
    g_Calls.clear();
    sw->off = later;
    sw->on = back;
    sw->hide = hidden->gameObject();
    backend.Step();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"switch Update", "back Update"}));
    sw->off = nullptr;
    sw->on = later;
    sw->hide = nullptr;
    hidden->gameObject()->SetActive(true);
    g_Calls.clear();
    backend.Step();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"switch Update", "later Update", "back Update", "hidden Update"}));
}

// Long runs of components that are off: one switched on inside a run, or at either end of
// one, by a component earlier in the phase is still called in that phase.
TEST(CorePhaseLists, ComponentsSwitchedOnInsideLongRunsOfIdleOnesAreCalled) {
    HeadlessBackend backend;
    g_Calls.clear();
    std::vector<Switcher*> switchers;
    std::vector<Public*> idle;
    for (int run = 0; run < 3; ++run) {
        switchers.push_back(GameObject::Create("s" + std::to_string(run))->AddComponent<Switcher>());
        for (int i = 0; i < 17; ++i) {
            idle.push_back(GameObject::Create(std::to_string(run) + "." + std::to_string(i))->AddComponent<Public>());
        }
    }
    backend.Step();  // all started
    for (Public* p : idle) p->SetEnabled(false);
    const std::vector<std::size_t> picks = {0, 8, 16};  // the first of a run, the ninth, the last
    for (std::size_t run = 0; run < 3; ++run) switchers[run]->on = idle[run * 17 + picks[run]];
    switchers[2]->off = idle[8];  // already called in this phase
    g_Calls.clear();
    backend.Step();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"s0 Update", "0.0 Update", "s1 Update", "1.8 Update", "s2 Update",
                                                 "2.16 Update"}));
}

// Many components, some off, most of the rest destroyed (the list closes its holes): each
// survivor keeps whether it is on, and switching survivors on and off later, one of them
// after a run of more than a hundred idle slots, still reaches the right ones.
TEST(CorePhaseLists, SurvivorsOfAClosedUpListKeepTheirOnOffState) {
    HeadlessBackend backend;
    g_Calls.clear();
    auto* sw = GameObject::Create("switch")->AddComponent<Switcher>();
    std::vector<Public*> all;
    for (int i = 0; i < 300; ++i) all.push_back(GameObject::Create(std::to_string(i))->AddComponent<Public>());
    backend.Step();  // all started
    std::vector<Public*> kept;
    for (int i = 0; i < 300; ++i) {
        if (i % 4 != 0 && i != 299) {
            GameObject::Destroy(all[static_cast<std::size_t>(i)]->gameObject());
            continue;
        }
        if (i % 8 == 0 && i > 0) all[static_cast<std::size_t>(i)]->SetEnabled(false);
        kept.push_back(all[static_cast<std::size_t>(i)]);
    }
    backend.Step();  // the destroyed ones go
    const auto expected = [&](const std::vector<Public*>& on) {
        std::vector<std::string> out = {"switch Update"};
        for (Public* p : kept) {
            if (std::find(on.begin(), on.end(), p) != on.end()) out.push_back(p->name() + " Update");
        }
        return out;
    };
    std::vector<Public*> on;
    for (Public* p : kept) {
        if (p->enabled()) on.push_back(p);
    }
    g_Calls.clear();
    backend.Step();
    EXPECT_EQ(g_Calls, expected(on));

    // All but the last off; the switcher turns one back on late in the list, in the phase.
    for (Public* p : kept) p->SetEnabled(p == kept.back());
    sw->on = all[288];
    g_Calls.clear();
    backend.Step();
    EXPECT_EQ(g_Calls, expected({all[288], kept.back()}));
}
