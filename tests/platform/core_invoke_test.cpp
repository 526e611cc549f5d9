// Delayed calls by name and the registry of named methods.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/core/Time.h"

using namespace engine;

namespace {

// Most entries carry the frame number, so a comparison checks when a call ran as well as that it
// ran.
std::vector<std::string> g_Calls;

class Base : public Component {
public:
    virtual void Restore() { g_Calls.push_back(name() + ".Base.Restore@" + std::to_string(Time::frameCount())); }
    // Cancels from inside a running delayed call, which also takes out calls due in the same frame
    // that have not had their turn.
    void Hide() {
        g_Calls.push_back(name() + ".Hide@" + std::to_string(Time::frameCount()));
        CancelInvoke();
    }
    void SetCount(int n) { g_Calls.push_back(name() + ".SetCount " + std::to_string(n)); }
    void SetLabel(const std::string& s) { g_Calls.push_back(name() + ".SetLabel " + s); }
    // Queues a later call of its own from inside a delayed call.
    void Again() {
        g_Calls.push_back(name() + ".Again@" + std::to_string(Time::frameCount()));
        // 0.05 s is three frames at the backend's 1/60 s.
        Invoke("Restore", 0.05f);
    }
};

// Only Base::Restore is registered; the override here is reached by virtual dispatch.
class Derived : public Base {
public:
    void Restore() override { g_Calls.push_back(name() + ".Derived.Restore@" + std::to_string(Time::frameCount())); }
    void Own() { g_Calls.push_back(name() + ".Own"); }
};

class Unrelated : public Component {};

// The chain stops at the first registration that returns false, and then the remaining names are
// never registered. SetUp asserts the result, so such a failure shows there and not as puzzling
// missing calls.
const bool kRegistered = Methods::Register("Restore", &Base::Restore) && Methods::Register("Hide", &Base::Hide) &&
                         Methods::Register("SetCount", &Base::SetCount) &&
                         Methods::Register("SetLabel", &Base::SetLabel) && Methods::Register("Own", &Derived::Own) &&
                         Methods::Register("Again", &Base::Again);

class CoreInvoke : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running.
        ASSERT_TRUE(kRegistered);
        g_Calls.clear();
    }
    HeadlessBackend backend;
};

}  // namespace

TEST_F(CoreInvoke, RunsOnTheFrameItIsDueInOrderOfDueTime) {
    Base* a = GameObject::Create("A")->AddComponent<Base>();
    // Queued first but due last, so the order of the results comes from the due times and not from
    // the order of the requests.
    a->Invoke("SetCount", 0.1f);  // frame 6
    a->Invoke("Restore", 0.05f);  // frame 3
    EXPECT_TRUE(a->IsInvoking("Restore"));
    backend.Step(2);
    EXPECT_TRUE(g_Calls.empty());
    backend.Step(1);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"A.Base.Restore@3"}));
    backend.Step(3);
    // Invoke passes no argument, so the int parameter arrives as 0.
    EXPECT_EQ(g_Calls.back(), "A.SetCount 0");
    EXPECT_FALSE(a->IsInvoking());
}

TEST_F(CoreInvoke, CancelInvokeCancelsEveryPendingCall) {
    Base* a = GameObject::Create("A")->AddComponent<Base>();
    Base* b = GameObject::Create("B")->AddComponent<Base>();
    // Three calls under one name, due after 0, 0.1 and 0.2 s; a single CancelInvoke with that name
    // must remove all of them.
    for (int i = 0; i < 3; ++i) a->Invoke("Restore", 0.1f * static_cast<float>(i));
    a->Invoke("SetCount", 0.2f);
    b->Invoke("Restore", 0.0f);
    a->CancelInvoke("Restore");
    EXPECT_FALSE(a->IsInvoking("Restore"));
    EXPECT_TRUE(a->IsInvoking("SetCount"));
    a->CancelInvoke();
    EXPECT_FALSE(a->IsInvoking());
    backend.Step(30);
    // Cancelling on A leaves B's call alone, and its zero delay means the next frame, 1.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"B.Base.Restore@1"}));

    // A call due in the same frame is cancelled by an earlier one of that frame.
    g_Calls.clear();
    a->Invoke("Hide", 0.05f);
    a->Invoke("Restore", 0.05f);
    backend.Step(3);
    // Thirty frames have passed, so a delay of three frames falls on 33. Hide was queued first and
    // cancels Restore before its turn.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"A.Hide@33"}));
}

// A call queued from inside a delayed call, and one queued after an earlier call of the
// same frame cancelled the rest of the batch, are still found and cancelled.
TEST_F(CoreInvoke, CallsQueuedFromCallsAndAfterABatchCancelAreCancellable) {
    Base* a = GameObject::Create("A")->AddComponent<Base>();
    Base* b = GameObject::Create("B")->AddComponent<Base>();
    a->Invoke("Again", 0.0f);
    b->Invoke("Again", 0.0f);
    backend.Step();
    EXPECT_TRUE(a->IsInvoking("Restore"));
    a->CancelInvoke();
    EXPECT_FALSE(a->IsInvoking());
    EXPECT_TRUE(b->IsInvoking("Restore"));
    backend.Step(10);
    // Both objects queue Restore in frame 1. A's is cancelled, and B's runs three frames later, in
    // frame 4.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"A.Again@1", "B.Again@1", "B.Base.Restore@4"}));

    g_Calls.clear();
    a->Invoke("Hide", 0.0f);     // cancels the rest of a's batch
    a->Invoke("Restore", 0.0f);
    a->Invoke("Again", 0.0f);
    backend.Step();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"A.Hide@12"}));
    EXPECT_FALSE(a->IsInvoking());
    // Queued after a batch that was cut short, these calls must be found like any others, by name
    // and as a whole.
    a->Invoke("Restore", 0.05f);
    a->Invoke("SetCount", 0.05f);
    EXPECT_TRUE(a->IsInvoking("Restore"));
    a->CancelInvoke("Restore");
    EXPECT_FALSE(a->IsInvoking("Restore"));
    EXPECT_TRUE(a->IsInvoking());
    a->CancelInvoke();
    EXPECT_FALSE(a->IsInvoking());
    backend.Step(10);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"A.Hide@12"}));
}

TEST_F(CoreInvoke, SurvivesDeactivationEndsWithDestructionAndUnknownNamesWarn) {
    Base* a = GameObject::Create("A")->AddComponent<Base>();
    a->Invoke("Restore", 0.0f);
    // Switching the object off does not drop its delayed calls, unlike its coroutines, which end
    // with it.
    a->gameObject()->SetActive(false);
    backend.Step();
    EXPECT_EQ(g_Calls.size(), 1u);

    a->Invoke("Restore", 0.5f);
    GameObject::Destroy(a->gameObject());
    // Sixty frames go well past the 0.5 s delay, so the unchanged count means the call ended with
    // its object.
    backend.Step(60);
    EXPECT_EQ(g_Calls.size(), 1u);

    Log::Capture cap;
    Unrelated* u = GameObject::Create("U")->AddComponent<Unrelated>();
    // The name is registered, but for Base, which this class does not derive from. The request is
    // warned about and nothing is queued.
    u->Invoke("Restore", 0.0f);
    EXPECT_FALSE(u->IsInvoking());
    EXPECT_TRUE(cap.Contains("\"Restore\" is not a registered method", LogLevel::Warning));
}

TEST_F(CoreInvoke, NamedMethodsDispatchThroughTheClassTreeWithArguments) {
    GameObject* go = GameObject::Create("D");
    Derived* d = go->AddComponent<Derived>();
    Unrelated* u = go->AddComponent<Unrelated>();
    EXPECT_TRUE(Methods::Has(d, "Restore"));
    EXPECT_TRUE(Methods::Has(d, "Own"));
    EXPECT_FALSE(Methods::Has(u, "Restore"));
    EXPECT_FALSE(Methods::Call(u, "Restore"));

    EXPECT_TRUE(d->CallMethod("Restore"));  // registered on the base, dispatched virtually
    EXPECT_TRUE(Methods::Call(d, "SetCount", 4));
    // A float given to an int parameter is cut, not rounded: 2.9 arrives as 2.
    EXPECT_TRUE(Methods::Call(d, "SetCount", 2.9f));
    EXPECT_TRUE(Methods::Call(d, "SetLabel", std::string("hi")));
    {
        Log::Capture cap;
        // An int cannot become a string, yet the call still goes through: the method runs with an
        // empty string, Call returns true and a warning is logged.
        EXPECT_TRUE(Methods::Call(d, "SetLabel", 3));
        EXPECT_TRUE(cap.Contains("another kind", LogLevel::Warning));
    }
    // SendMessage returns how many components took the call. Only Derived knows "Own", so
    // Unrelated on the same object does not count.
    EXPECT_EQ(go->SendMessage("Own"), 1);
    go->SetActive(false);
    EXPECT_EQ(go->SendMessage("Own"), 0);
    // No frame has been stepped, so direct calls are stamped 0.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"D.Derived.Restore@0", "D.SetCount 4", "D.SetCount 2",
                                                 "D.SetLabel hi", "D.SetLabel ", "D.Own"}));
}
