// The object model: life-cycle order, activation, destruction, weak handles, cloning,
// hierarchy and look-ups.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"

using namespace engine;

namespace {

// One list for all probes, so that entries from different objects show their order against each
// other.
std::vector<std::string> g_Events;

// Records every life-cycle call as "<object>.<hook>".
class Probe : public Component {
public:
    // Lets a script act from inside Update, where creating and destroying objects has its own
    // timing rules.
    std::function<void(Probe&)> onUpdate;
    int updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        // Counted before the callback, so a script sees 1 during the first Update.
        ++updates;
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { g_Events.push_back(name() + "." + hook); }
};

class Other : public Component {};

// One field for each way a clone can treat a link: Refs into the copied tree, a Ref to something
// outside it, a raw pointer and a plain value.
struct Holder : public Component {
    Ref<GameObject> child;
    Ref<Other> otherOnChild;
    Ref<GameObject> outside;
    GameObject* rawChild = nullptr;
    int value = 0;
};

// The members are public because the scripts are lambdas outside the class and reach them through
// a reference.
class CoreLifecycle : public ::testing::Test {
public:
    void SetUp() override { g_Events.clear(); }
    // Steps n frames, marking each frame's start with "|".
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The mark goes in before the step. Entries to the left of the first mark were
            // therefore made directly by the script's calls, and not by a frame.
            g_Events.push_back("|");
            backend.Step();
        }
    }
    static std::string Events() {
        std::string s;
        for (const auto& e : g_Events) s += (s.empty() ? "" : " ") + e;
        return s;
    }
    HeadlessBackend backend;
};

// A script sets up the objects and steps the frames; expected is the whole trace it must leave, so
// an extra call fails the case just as a missing one does.
struct LifecycleCase {
    const char* name;
    std::function<void(CoreLifecycle&)> script;
    const char* expected;
};

}  // namespace

TEST_F(CoreLifecycle, OrderTable) {
    const std::vector<LifecycleCase> cases = {
        {"created active",
         [](CoreLifecycle& t) {
             // Awake and OnEnable run inside AddComponent, before the first mark, while Start
             // waits for the next frame.
             GameObject::Create("A")->AddComponent<Probe>();
             t.Frames(2);
         },
         "A.Awake A.OnEnable | A.Start A.Update A.LateUpdate | A.Update A.LateUpdate"},
        {"created inactive, then activated",
         [](CoreLifecycle& t) {
             GameObject* a = GameObject::Create("A");
             a->SetActive(false);
             // On an inactive object even Awake is held back. It runs within the SetActive(true)
             // call below, ahead of the second mark.
             a->AddComponent<Probe>();
             t.Frames(1);
             a->SetActive(true);
             t.Frames(1);
         },
         "| A.Awake A.OnEnable | A.Start A.Update A.LateUpdate"},
        {"under an inactive parent, parent toggled",
         [](CoreLifecycle& t) {
             GameObject* p = GameObject::Create("P");
             p->SetActive(false);
             GameObject::Create("C", p)->AddComponent<Probe>();
             t.Frames(1);
             p->SetActive(true);
             t.Frames(1);
             p->SetActive(false);
             t.Frames(1);
             // Awake and Start happen once in a component's life, so this second activation brings
             // only OnEnable.
             p->SetActive(true);
             t.Frames(1);
         },
         "| C.Awake C.OnEnable | C.Start C.Update C.LateUpdate C.OnDisable | C.OnEnable | C.Update C.LateUpdate"},
        {"destroyed during its Update",
         [](CoreLifecycle& t) {
             Probe* a = GameObject::Create("A")->AddComponent<Probe>();
             a->onUpdate = [](Probe& self) {
                 // Destroy takes effect at the end of the frame: LateUpdate still runs in frame 2,
                 // then OnDisable and OnDestroy follow, and frame 3 is empty.
                 if (self.updates == 2) GameObject::Destroy(self.gameObject());
             };
             t.Frames(3);
         },
         "A.Awake A.OnEnable | A.Start A.Update A.LateUpdate | A.Update A.LateUpdate A.OnDisable A.OnDestroy |"},
        {"destroyed by another's Update, before its own",
         [](CoreLifecycle& t) {
             Probe* killer = GameObject::Create("K")->AddComponent<Probe>();
             GameObject* victim = GameObject::Create("V");
             victim->AddComponent<Probe>();
             // The callback runs again in the second frame, when the victim is already gone. The
             // Ref then reads null, where a raw pointer would dangle.
             killer->onUpdate = [v = Ref<GameObject>(victim)](Probe&) { GameObject::Destroy(v); };
             // Drops the Awake and OnEnable entries of both objects, so the trace begins with the
             // first frame.
             g_Events.clear();
             t.Frames(2);
         },
         "| K.Start V.Start K.Update V.Update K.LateUpdate V.LateUpdate V.OnDisable V.OnDestroy | K.Update K.LateUpdate"},
        {"component disabled and enabled",
         [](CoreLifecycle& t) {
             Probe* a = GameObject::Create("A")->AddComponent<Probe>();
             // The component has already woken, so it gets OnDisable at once. Start is still owed
             // and comes in the first frame that finds it enabled.
             a->SetEnabled(false);
             t.Frames(1);
             a->SetEnabled(true);
             t.Frames(1);
         },
         "A.Awake A.OnEnable A.OnDisable | A.OnEnable | A.Start A.Update A.LateUpdate"},
        {"never activated: destroyed without OnDestroy",
         [](CoreLifecycle& t) {
             GameObject* a = GameObject::Create("A");
             a->SetActive(false);
             a->AddComponent<Probe>();
             // Its Awake never ran, so OnDestroy is not called either: the two come as a pair.
             GameObject::Destroy(a);
             t.Frames(1);
         },
         "|"},
        {"added during another's Update starts next frame",
         [](CoreLifecycle& t) {
             Probe* a = GameObject::Create("A")->AddComponent<Probe>();
             a->onUpdate = [](Probe& self) {
                 // B wakes in the middle of A's Update but misses the rest of that frame,
                 // LateUpdate included. In the next frame B.Start comes before A.Update, because
                 // pending starts run ahead of all updates.
                 if (self.updates == 1) GameObject::Create("B")->AddComponent<Probe>();
             };
             t.Frames(2);
         },
         "A.Awake A.OnEnable | A.Start A.Update B.Awake B.OnEnable A.LateUpdate | B.Start A.Update B.Update "
         "A.LateUpdate B.LateUpdate"},
    };
    for (const auto& c : cases) {
        // Every case starts from a fresh world; probes left from the case before would otherwise
        // go on writing into this trace. The list is cleared after Init, so nothing recorded up to
        // then counts.
        Engine::Init();
        g_Events.clear();
        c.script(*this);
        EXPECT_EQ(Events(), c.expected) << c.name;
    }
}

TEST_F(CoreLifecycle, ActivationPropagatesAndStopsOwnedSequences) {
    struct Runner : public Component {
        int ticks = 0;
        Co Co_Tick() {
            for (;;) {
                ++ticks;
                co_await NextFrame();
            }
        }
    };
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid", root);
    GameObject* leaf = GameObject::Create("Leaf", mid);
    Runner* r = leaf->AddComponent<Runner>();
    CoHandle h = r->StartCoroutine(r->Co_Tick());
    backend.Step(2);
    // StartCoroutine runs the body up to its first co_await at once, which makes one tick, and
    // each of the two frames adds another.
    EXPECT_EQ(r->ticks, 3);

    // Deactivating an object two levels up ends the leaf's coroutine at once, before any further
    // frame. The leaf's own flag stays true; only its state in the hierarchy changes.
    root->SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(leaf->activeSelf());
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_FALSE(mid->activeInHierarchy());
    backend.Step(2);
    EXPECT_EQ(r->ticks, 3);

    // An inactive child stays inactive when the parent comes back.
    mid->SetActive(false);
    root->SetActive(true);
    EXPECT_TRUE(root->activeInHierarchy());
    EXPECT_FALSE(leaf->activeInHierarchy());
    mid->SetActive(true);
    EXPECT_TRUE(leaf->activeInHierarchy());
    // Sequences do not come back by themselves.
    backend.Step(1);
    EXPECT_EQ(r->ticks, 3);
}

TEST_F(CoreLifecycle, DestroyedObjectsRefReadsNullAfterTheFrame) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent);
    Ref<GameObject> refParent = parent;
    Ref<GameObject> refChild = child;
    Ref<Probe> refProbe = child->AddComponent<Probe>();
    Ref<Transform> refTransform = child->transform();
    // Taken with P and C in place, for the count after the frame.
    const std::size_t before = World::ObjectCount();

    // This only marks the tree. Until the frame ends the Refs stay alive and the raw pointers can
    // be used, which the lines below depend on.
    GameObject::Destroy(parent);
    EXPECT_TRUE(refParent.alive());
    EXPECT_TRUE(refProbe.alive());
    EXPECT_TRUE(parent->IsPendingDestroy());
    // A child moved out before the end of the frame survives.
    GameObject* rescued = GameObject::Create("R", parent);
    rescued->transform()->SetParent(nullptr);
    backend.Step();
    EXPECT_EQ(refParent.get(), nullptr);
    EXPECT_EQ(refChild.get(), nullptr);
    EXPECT_EQ(refProbe.get(), nullptr);
    EXPECT_EQ(refTransform.get(), nullptr);
    EXPECT_FALSE(refChild);
    // R adds one object while P and C take two away, so the count ends one lower.
    EXPECT_EQ(World::ObjectCount(), before - 1);
    EXPECT_EQ(GameObject::Find("R"), rescued);

    // Destroying a single component leaves the object.
    GameObject* a = GameObject::Create("A");
    Ref<Probe> p = a->AddComponent<Probe>();
    GameObject::Destroy(p.get());
    // The Ref still yields the component here because destruction waits for the end of the frame,
    // so this really is a second request for the same component.
    GameObject::Destroy(p.get());  // twice is harmless
    backend.Step();
    EXPECT_EQ(p.get(), nullptr);
    EXPECT_EQ(a->GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(a->activeInHierarchy());
}

TEST_F(CoreLifecycle, InstantiateKeepsNameCopiesFieldsAndRedirectsRefsIntoTheClone) {
    GameObject* outside = GameObject::Create("Outside");
    GameObject* templ = GameObject::Create("PF_Piece");
    // An inactive template keeps its components from waking, and a plain clone takes the flag
    // over, which is why awakeCalled is false on the copy.
    templ->SetActive(false);
    templ->SetLayer(5);
    GameObject* child = GameObject::Create("Sprite", templ);
    child->transform()->localPosition = {1, 2, 0};
    Other* other = child->AddComponent<Other>();
    Holder* h = templ->AddComponent<Holder>();
    h->child = child;
    h->otherOnChild = other;
    h->outside = outside;
    // A raw pointer cannot be recognised as a link to follow, so the clone's copy goes on pointing
    // at the template's child. Fields that should move with the clone have to be Refs.
    h->rawChild = child;
    h->value = 7;

    GameObject* clone = GameObject::Instantiate(templ, outside);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name(), "PF_Piece");
    EXPECT_FALSE(clone->activeSelf());
    EXPECT_EQ(clone->layer(), 5);
    EXPECT_EQ(clone->parent(), outside);
    Holder* ch = clone->GetComponent<Holder>();
    ASSERT_NE(ch, nullptr);
    EXPECT_NE(ch, h);
    EXPECT_EQ(ch->value, 7);
    EXPECT_FALSE(ch->awakeCalled());
    ASSERT_EQ(clone->transform()->childCount(), 1);
    GameObject* cloneChild = clone->transform()->GetChild(0)->gameObject();
    // The Ref led to an object inside the copied tree, so it now names that object's counterpart.
    // The one to Outside has no counterpart and stays as it was.
    EXPECT_EQ(ch->child.get(), cloneChild);
    EXPECT_EQ(ch->otherOnChild.get(), cloneChild->GetComponent<Other>());
    EXPECT_EQ(ch->outside.get(), outside);
    EXPECT_EQ(ch->rawChild, child);  // raw pointers are copied as they are
    EXPECT_EQ(cloneChild->transform()->localPosition, Vector3(1, 2, 0));
    // The template is untouched.
    EXPECT_EQ(h->child.get(), child);

    // An active clone wakes at once; a component counterpart can be asked for directly.
    templ->AddComponent<Probe>();
    g_Events.clear();
    // The last argument makes the copy active although the template is not, so the hooks run
    // before Instantiate returns. The result is the Probe on the copy, not the template's.
    Probe* p = GameObject::Instantiate(templ->GetComponent<Probe>(), nullptr, true);
    ASSERT_NE(p, nullptr);
    EXPECT_NE(p->gameObject(), templ);
    EXPECT_EQ(Events(), "PF_Piece.Awake PF_Piece.OnEnable");
}

TEST_F(CoreLifecycle, ReparentingKeepsWorldOrLocalValuesAndOrder) {
    GameObject* a = GameObject::Create("A");
    a->transform()->localPosition = {10, 0, 0};
    a->transform()->localScale = {2, 2, 1};
    GameObject* b = GameObject::Create("B");
    b->transform()->localPosition = {0, 5, 0};
    b->transform()->localEulerAngles = {0, 0, 90};
    GameObject* c = GameObject::Create("C", a);
    c->transform()->localPosition = {1, 0, 0};
    // The parent's scale applies to the local offset: 10 + 2 x 1 = 12.
    EXPECT_EQ(c->transform()->position(), Vector3(12, 0, 0));

    // With true the world placement is kept and the local values are worked out again. B is turned
    // by 90 degrees, so the local rotation has to undo that turn, and the checks allow for
    // rounding.
    c->transform()->SetParent(b->transform(), true);
    const Vector3 p = c->transform()->position();
    EXPECT_NEAR(p.x, 12, 1e-4);
    EXPECT_NEAR(p.y, 0, 1e-4);
    EXPECT_NEAR(c->transform()->lossyScale().x, 2, 1e-5);
    EXPECT_NEAR(c->transform()->eulerAngles().z, 0, 1e-4);

    const Vector3 local = c->transform()->localPosition;
    // With false it is the other way round: the local numbers stay and the world position follows
    // from the new parent.
    c->transform()->SetParent(a->transform(), false);
    EXPECT_EQ(c->transform()->localPosition, local);  // local values kept as they were
    EXPECT_NEAR(c->transform()->position().x, 10 + 2 * local.x, 1e-4);

    // Ordered children and sibling moves.
    GameObject* d = GameObject::Create("D", a);
    // C came back to A before D and E were created, so the order here is C, D, E. Moving E to the
    // front gives E, C, D and puts D at index 2; moving C to the end then gives E, D, C.
    GameObject* e = GameObject::Create("E", a);
    EXPECT_EQ(a->transform()->GetChild(0)->gameObject(), c);
    e->transform()->SetAsFirstSibling();
    EXPECT_EQ(a->transform()->GetChild(0)->gameObject(), e);
    EXPECT_EQ(d->transform()->GetSiblingIndex(), 2);
    c->transform()->SetAsLastSibling();
    EXPECT_EQ(a->transform()->GetChild(2)->gameObject(), c);

    // A cycle is refused.
    Log::Capture cap;
    // C is a child of A, so this would close a loop. The call logs an error and A remains a root.
    a->transform()->SetParent(c->transform());
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(cap.Contains("SetParent", LogLevel::Error));

    // Moving under an inactive parent deactivates; back to root reactivates.
    b->SetActive(false);
    d->AddComponent<Probe>();
    // Drops the Awake and OnEnable that AddComponent has just caused, leaving only what the two
    // moves do.
    g_Events.clear();
    d->transform()->SetParent(b->transform());
    d->transform()->SetParent(nullptr);
    EXPECT_EQ(Events(), "D.OnDisable D.OnEnable");
}

TEST_F(CoreLifecycle, LookupsOnObjectChildrenParentsAndScene) {
    GameObject* root = GameObject::Create("Root");
    GameObject* hidden = GameObject::Create("Hidden", root);
    hidden->SetActive(false);
    GameObject* deep = GameObject::Create("Deep", hidden);
    Other* o = deep->AddComponent<Other>();
    GameObject* shown = GameObject::Create("Shown", root);
    Probe* p1 = shown->AddComponent<Probe>();
    Probe* p2 = shown->AddComponent<Probe>();

    // Without the flag an inactive branch is skipped whole: Deep is itself switched on, but it
    // sits under Hidden.
    EXPECT_EQ(root->GetComponentInChildren<Other>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Other>(true), o);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>().size(), 2u);
    EXPECT_EQ(shown->GetComponent<Probe>(), p1);
    EXPECT_EQ(shown->GetComponents<Probe>(), (std::vector<Probe*>{p1, p2}));
    // Every component matches its base class, so the first one added is returned; the object's
    // transform is not among the answers.
    EXPECT_EQ(shown->GetComponent<Component>(), p1);
    // The search goes straight up through Hidden and Root. Shown carries probes, but it is a
    // sibling of Hidden and is not looked at.
    EXPECT_EQ(o->GetComponentInParent<Probe>(), nullptr);

    EXPECT_EQ(FindObjectOfType<Probe>(), p1);
    EXPECT_EQ(FindObjectOfType<Other>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Other>(true), o);
    EXPECT_EQ(FindObjectsOfType<Probe>().size(), 2u);

    // A path on a transform also leads through inactive objects, unlike GameObject::Find below.
    EXPECT_EQ(root->transform()->Find("Hidden/Deep"), deep->transform());
    EXPECT_EQ(root->transform()->Find("Deep"), nullptr);  // direct children only
    // An empty part, from a leading, trailing or doubled slash, matches nothing. Names have to
    // match whole, so neither a prefix such as "De" nor a longer "Deeper" finds Deep.
    for (const char* stray : {"", "Hidden/", "Hidden//Deep", "/Hidden", "Hidden/Deep/", "Hidden/De", "Hidden/Deeper"}) {
        EXPECT_EQ(root->transform()->Find(stray), nullptr) << '"' << stray << '"';
    }
    EXPECT_EQ(GameObject::Find("Shown"), shown);
    EXPECT_EQ(GameObject::Find("Deep"), nullptr);          // inactive
    EXPECT_EQ(GameObject::Find("Root/Shown"), shown);
}

namespace {

// Not a component itself. The value 7 serves as a check on addresses: a pointer adjusted by the
// wrong offset would most likely read something else there.
struct Marker {
    virtual ~Marker() = default;
    int mark = 7;
};
// Each N makes a distinct class, a cheap way to get many component types.
template <int N>
class Kind : public Component {};
class Mixed : public Marker, public Component {};  // the component part is not first
class MixedChild : public Mixed {};
// The opposite layout to Mixed: the component part comes first, and the Marker part sits at an
// offset inside the object.
class Heavy : public Component, public Marker {
public:
    double payload[3] = {1.0, 2.0, 3.0};
};

// The reference answer: tries dynamic_cast on each component in the order held, which is also the
// order GetComponents must give.
template <class T>
std::vector<T*> ByCast(const GameObject* go) {
    std::vector<T*> out;
    for (const auto& c : go->components()) {
        if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
void ExpectLookupsMatchTheCast(const GameObject* go, const char* what) {
    const std::vector<T*> expected = ByCast<T>(go);
    for (int round = 0; round < 2; ++round) {  // the second round is answered from memory
        EXPECT_EQ(go->GetComponents<T>(), expected) << what;
        // With no match the single look-up must give null, the case that Probe covers in the test
        // below.
        EXPECT_EQ(go->GetComponent<T>(), expected.empty() ? nullptr : expected.front()) << what;
    }
    // Types without a Marker part have no mark to read, so the check is compiled only for those
    // that have one. It also holds for const Marker, since is_base_of ignores const.
    if constexpr (std::is_base_of_v<Marker, T>) {
        for (T* t : expected) EXPECT_EQ(static_cast<const Marker*>(t)->mark, 7) << what;
    }
}

// The fold over the comma operator runs left to right, so the kinds are added in the order
// Kind<0>, Kind<1> and so on.
template <int... N>
void AddKinds(GameObject* go, std::integer_sequence<int, N...>) {
    (go->AddComponent<Kind<N>>(), ...);
}
template <int... N>
void CheckKinds(const GameObject* go, std::integer_sequence<int, N...>) {
    (ExpectLookupsMatchTheCast<Kind<N>>(go, "Kind"), ...);
}

}  // namespace

// Look-ups by type give what a dynamic_cast gives for every layout: a component part that
// is not at the start of its object, a base that is not a component, subclasses, and more
// component classes than the look-up keeps in memory at once.
TEST_F(CoreLifecycle, LookupsByTypeAnswerAsTheCastDoesForEveryLayout) {
    GameObject* go = GameObject::Create("Mix");
    go->AddComponent<Heavy>();
    AddKinds(go, std::make_integer_sequence<int, 24>{});
    go->AddComponent<MixedChild>();
    go->AddComponent<Mixed>();
    go->AddComponent<Other>();
    GameObject* child = GameObject::Create("Child", go);
    child->AddComponent<Mixed>();

    // The second pass asks again after the first has gone through all the kinds, so answers that
    // were pushed out of memory meanwhile have to be worked out anew and still agree.
    for (int pass = 0; pass < 2; ++pass) {
        ExpectLookupsMatchTheCast<Component>(go, "Component");
        ExpectLookupsMatchTheCast<Marker>(go, "Marker");
        ExpectLookupsMatchTheCast<const Marker>(go, "const Marker");
        ExpectLookupsMatchTheCast<Mixed>(go, "Mixed");
        ExpectLookupsMatchTheCast<MixedChild>(go, "MixedChild");
        ExpectLookupsMatchTheCast<Heavy>(go, "Heavy");
        ExpectLookupsMatchTheCast<Probe>(go, "Probe");
        CheckKinds(go, std::make_integer_sequence<int, 24>{});
    }
    const std::vector<Marker*> everywhere = go->GetComponentsInChildren<Marker>();
    // Heavy, MixedChild and Mixed on the object, and one Mixed on the child.
    ASSERT_EQ(everywhere.size(), 4u);
    // The object's own components come before those of its children, so the child's is last.
    EXPECT_EQ(everywhere.back(), dynamic_cast<Marker*>(child->GetComponent<Mixed>()));
    EXPECT_EQ(child->GetComponentInParent<Heavy>(), go->GetComponent<Heavy>());
    // MixedChild counts as a Mixed, which makes three together with the two plain ones.
    EXPECT_EQ(FindObjectsOfType<Mixed>().size(), 3u);
    EXPECT_EQ(FindObjectOfType<MixedChild>(), ByCast<MixedChild>(go).front());
}

// Children (and roots) keep their order through every way an object leaves or moves in its
// list: taken to another parent or to the roots and back, moved to a sibling index or to the
// end, destroyed. A fixed pseudo-random run of such steps is checked against a plain model.
TEST_F(CoreLifecycle, ChildAndRootListsKeepTheirOrderThroughMovesAndRemovals) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    // The order the parent's children must have. The list kids below holds all the living test
    // objects instead, wherever they currently sit.
    std::vector<Transform*> model;
    std::vector<GameObject*> kids;
    for (int i = 0; i < 24; ++i) {
        kids.push_back(GameObject::Create("K" + std::to_string(i), parent));
        model.push_back(kids.back()->transform());
    }
    // Taken from the world itself, so it already includes Parent and Elsewhere and whatever other
    // roots there are.
    std::vector<GameObject*> roots = World::Roots();
    // The item must be in the list: erasing the end iterator is undefined, so the cases below
    // first check which list the object is in.
    const auto erase = [](auto& list, auto item) { list.erase(std::find(list.begin(), list.end(), item)); };
    std::uint32_t seed = 12345;
    // The arithmetic wraps in 32 bits, so every run draws the same steps. The lowest 8 bits are
    // dropped because in a generator of this kind they repeat after very few draws. A size of zero
    // would divide by zero.
    const auto next = [&seed](std::size_t n) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<std::size_t>((seed >> 8) % n);
    };
    // Stops early once all objects are destroyed, since next must not be called with an empty
    // list.
    for (int step = 0; step < 400 && !kids.empty(); ++step) {
        GameObject* k = kids[next(kids.size())];
        Transform* t = k->transform();
        // False means the object is a root: Elsewhere holds an object only within case 0, which
        // takes it straight back.
        const bool under = t->parent() == parent->transform();
        switch (next(6)) {
            case 0:  // to another parent and back to the end
                if (!under) break;
                t->SetParent(elsewhere->transform());
                erase(model, t);
                t->SetParent(parent->transform());
                model.push_back(t);
                break;
            case 1: {  // to a sibling index
                if (!under) break;
                // The object is under the parent here, so the model has at least one entry to draw
                // from.
                const int index = static_cast<int>(next(model.size()));
                // The index is the place the object has after the move. In a, b, c, sending a to 2
                // gives b, c, a, so the model first erases and then inserts at that same index.
                t->SetSiblingIndex(index);
                erase(model, t);
                model.insert(model.begin() + index, t);
                break;
            }
            case 2:  // to the end
                if (!under) break;
                t->SetAsLastSibling();
                erase(model, t);
                model.push_back(t);
                break;
            case 3:  // out to the roots, or back in
                if (under) {
                    t->SetParent(nullptr);
                    erase(model, t);
                    roots.push_back(k);
                } else {
                    // An object coming back in goes to the end of the children, just as one going
                    // out goes to the end of the roots.
                    t->SetParent(parent->transform());
                    erase(roots, k);
                    model.push_back(t);
                }
                break;
            case 4:  // a root moved among the roots
                if (under) break;
                t->SetSiblingIndex(0);
                erase(roots, k);
                roots.insert(roots.begin(), k);
                break;
            default:  // destroyed at the end of the frame
                if (under) {
                    erase(model, t);
                } else {
                    erase(roots, k);
                }
                // Taken out of the pool before it is destroyed, so no later step can pick a dead
                // object.
                erase(kids, k);
                GameObject::Destroy(k);
                // Destruction waits for the end of a frame, so the lists match the model only
                // after this step.
                backend.Step();
                break;
        }
        // Both lists are compared after every step, so a failure names the first move that broke
        // the order and not a later effect of it.
        ASSERT_EQ(parent->transform()->children(), model) << "step " << step;
        ASSERT_EQ(World::Roots(), roots) << "step " << step;
    }
}
