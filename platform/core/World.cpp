// The world: ownership of every object, the registration-order component list, the life
// cycle (activation, start, update, destruction) and cloning of templates.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "platform/core/Co.h"
#include "platform/core/DelayedCalls.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Unending.h"

namespace engine {

namespace {

// Work lists of the activation walks and of cloning, kept for their capacity. A walk's or
// a copy's callbacks may start another one, so each level of nesting takes its own list.
template <class T>
class ScratchList {
public:
    // Takes a used vector from the free pool. An outer level has already taken its own out of the
    // pool, so a nested one cannot get the same vector.
    ScratchList() : m_List(Take()) {}
    ~ScratchList() {
        // Clearing drops the elements but keeps the capacity, which is what the pool is for.
        m_List.clear();
        Free().push_back(std::move(m_List));
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;
    std::vector<T>& get() { return m_List; }

private:
    static std::vector<std::vector<T>>& Free() {
        // Allocated once and not deleted, so a list can still be handed back while the program
        // exits.
        static auto* free = new std::vector<std::vector<T>>();
        return *free;
    }
    static std::vector<T> Take() {
        auto& free = Free();
        if (free.empty()) return {};
        std::vector<T> list = std::move(free.back());
        free.pop_back();
        return list;
    }
    std::vector<T> m_List;
};

}  // namespace

// ---- weak handles redirected while cloning ----

namespace detail {

// The innermost open scope, null when no clone is being made. The two functions below use it
// unchecked, so they may be called only while a scope is open.
CloneScope* g_CloneScope = nullptr;

// Remembers, while a tree is copied, which clone belongs to which original and which handles were
// copied with their old target. Resolve then redirects those handles. Scopes nest: each keeps the
// one it replaced and puts it back in End.
class CloneScope {
    // Declared first: `clones` below refers to it.
    ScratchList<std::pair<const Object*, Object*>> m_Clones;

public:
    CloneScope() : m_Previous(g_CloneScope) { g_CloneScope = this; }
    ~CloneScope() { End(); }
    CloneScope(const CloneScope&) = delete;
    CloneScope& operator=(const CloneScope&) = delete;

    // Clone calls this before it activates the copy, so handles copied by Awake or OnEnable do not
    // land in this scope. The destructor's later call then finds m_Active false and does nothing.
    void End() {
        if (!m_Active) return;
        g_CloneScope = m_Previous;
        m_Active = false;
        m_Notes.clear();
    }
    // Points every noted handle whose target was cloned at the clone.
    void Resolve() {
        // std::less orders pointers to unrelated objects, which a plain < does not guarantee.
        const auto byOriginal = [](const auto& a, const auto& b) {
            return std::less<const Object*>{}(a.first, b.first);
        };
        // The order matters for the binary search alone, so a clone without noted handles skips
        // the sort.
        if (!m_Notes.empty()) std::sort(clones.begin(), clones.end(), byOriginal);
        for (auto& [ref, original] : m_Notes) {
            const std::pair<const Object*, Object*> key{original, nullptr};
            const auto it = std::lower_bound(clones.begin(), clones.end(), key, byOriginal);
            // A target outside the copied tree has no pair: the handle keeps pointing at the
            // original.
            if (it == clones.end() || it->first != original) continue;
            Anchor* next = AnchorAccess::Acquire(it->second);
            if (ref->m_Anchor) AnchorAccess::Release(ref->m_Anchor);
            ref->m_Anchor = next;
        }
        m_Notes.clear();
    }
    void Note(RefBase* ref, Object* target) { m_Notes[ref] = target; }
    // Resolve writes through the noted pointers, so a handle that goes away before then must be
    // taken out here.
    void Forget(RefBase* ref) { m_Notes.erase(ref); }

    // Original -> clone, each original once; listed while cloning, sorted when resolving.
    std::vector<std::pair<const Object*, Object*>>& clones = m_Clones.get();

private:
    CloneScope* m_Previous;
    bool m_Active = true;
    std::unordered_map<RefBase*, Object*> m_Notes;
};

void CloneScopeNote(RefBase* ref, Object* originalTarget) { g_CloneScope->Note(ref, originalTarget); }
void CloneScopeForget(RefBase* ref) { g_CloneScope->Forget(ref); }

}  // namespace detail

namespace {

// Components in registration order, null where one was removed (compacted now and then).
// `live` holds a bit per slot: the component is started and enabled (and, in the LateUpdate
// list, not idle). A phase walks those bits and touches only the components it calls (most
// are pooled and inactive); bits past the end of the list are always clear. `summary` holds
// a bit per word of `live`, set when that word has a bit set, so long idle stretches are
// passed over 4096 slots at a time.
struct ComponentList {
    std::vector<Component*> list;
    std::vector<std::uint64_t> live;
    std::vector<std::uint64_t> summary;
    std::size_t holes = 0;

    // The new slot starts out not live. `live` grows by a word per 64 slots and `summary` by a
    // word per 64 of those: adding index 4096 appends live word 64 and summary word 1.
    std::size_t Add(Component* c) {
        const std::size_t index = list.size();
        list.push_back(c);
        if ((index >> 6) >= live.size()) {
            live.push_back(0);
            if (((live.size() - 1) >> 6) >= summary.size()) summary.push_back(0);
        }
        return index;
    }
    // Slot 4170 is bit 10 of live word 65, and that word is bit 1 of summary word 1. The index
    // must be one that Add returned.
    void Set(std::size_t index, bool on) {
        const std::size_t w = index >> 6;
        const std::uint64_t bit = std::uint64_t{1} << (index & 63);
        const std::uint64_t wordBit = std::uint64_t{1} << (w & 63);
        if (on) {
            live[w] |= bit;
            summary[w >> 6] |= wordBit;
        } else if ((live[w] &= ~bit) == 0) {
            // The summary bit goes only when the last live slot of its word has gone; NextLive
            // relies on the two agreeing.
            summary[w >> 6] &= ~wordBit;
        }
    }
    void Remove(Component* c, std::size_t index) {
        // The slot must still hold this component, so a second removal changes nothing and is not
        // counted as another hole.
        if (index < list.size() && list[index] == c) {
            // The slot is emptied, not erased: the other components keep their indexes and a walk
            // in progress keeps its place.
            list[index] = nullptr;
            Set(index, false);
            ++holes;
        }
    }
    // The first live slot at or after i (the list's size when there is none). Nothing runs
    // between the reads, so this sees what reading the flags one by one would.
    std::size_t NextLive(std::size_t i) const {
        std::size_t w = i >> 6;
        if (w >= live.size()) return list.size();
        // Drops the slots below i from the word that holds it.
        const std::uint64_t word = live[w] & (~std::uint64_t{0} << (i & 63));
        if (word != 0) return (w << 6) + static_cast<std::size_t>(std::countr_zero(word));
        // The next word with a live slot, from the summary.
        ++w;
        std::size_t s = w >> 6;
        if (s >= summary.size()) return list.size();
        // With slot 4170 as the sole live one and i = 70, live word 1 is empty, so w becomes 2.
        // Summary word 0 is empty too; word 1 has bit 1 set, which gives w = 65 and the result 65
        // * 64 + 10 = 4170.
        std::uint64_t words = summary[s] & (~std::uint64_t{0} << (w & 63));
        while (words == 0) {
            if (++s == summary.size()) return list.size();
            words = summary[s];
        }
        w = (s << 6) + static_cast<std::size_t>(std::countr_zero(words));
        // A set summary bit promises a non-zero word, so the bit count here stays below 64.
        return (w << 6) + static_cast<std::size_t>(std::countr_zero(live[w]));
    }
    void SetLive(const Component* c, std::size_t index, bool on) {
        if (index < list.size() && list[index] == c) Set(index, on);
    }
    // Closes the holes when there are many; slot(c) is each component's index member.
    template <class Slot>
    void Compact(Slot slot) {
        // Closes up from 64 holes on, or once a quarter of the slots are holes: 10 holes in 100
        // slots stay, 25 are closed.
        if (holes == 0 || (holes < 64 && holes * 4 < list.size())) return;
        std::size_t out = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            Component* c = list[i];
            if (c == nullptr) continue;
            // Read before the move, which clears the bit of slot i.
            const bool on = ((live[i >> 6] >> (i & 63)) & 1u) != 0;
            if (out != i) {
                // `out` is behind i here, so its slot is a hole or was already moved away.
                // Clearing i as well keeps the bits past the new end clear, which NextLive needs
                // to stay inside the list.
                Set(out, on);
                Set(i, false);
            }
            slot(c) = out;
            list[out++] = c;
        }
        list.resize(out);
        live.resize((out + 63) >> 6);
        // Built anew from the words that remain, so no summary bit stands for a word that was cut
        // off.
        summary.assign((live.size() + 63) >> 6, 0);
        for (std::size_t w = 0; w < live.size(); ++w) {
            if (live[w] != 0) summary[w >> 6] |= std::uint64_t{1} << (w & 63);
        }
        holes = 0;
    }
};

// Everything the world knows between calls. The roots own their trees, and Free deletes a tree's
// objects; the three queues hold weak handles, so an entry whose target was freed in the meantime
// reads as null and is passed over.
struct WorldState {
    std::vector<GameObject*> roots;  // owning
    ComponentList components;        // every component
    ComponentList updates;           // those whose class defines Update
    ComponentList lateUpdates;       // those whose class defines LateUpdate
    std::vector<Ref<Component>> startQueue;
    // The starts being run now. RunStarts swaps it with startQueue, so both vectors keep their
    // capacity from frame to frame.
    std::vector<Ref<Component>> startBatch;
    std::vector<Ref<Object>> pendingDestroy;
    // GameObjects created or cloned and not yet freed.
    std::size_t objects = 0;
    // Goes up with each change to any object's set of components; m_ComponentsVersion does the
    // same for a single object.
    std::uint64_t componentsEpoch = 0;
    int busy = 0;
};

constinit Unending<WorldState> g_World;
WorldState& W() { return g_World.value; }

// Marks the world as busy while callbacks may run. It counts, because callbacks nest: an Awake
// that instantiates something opens another scope, and busy() stays true until the outermost one
// closes.
struct BusyScope {
    BusyScope() { ++W().busy; }
    ~BusyScope() { --W().busy; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

const std::string kNoName;


// Takes item out of list, where it is listed once. It was put at `hint`, and erasing
// earlier entries only moves it towards the front, so the search starts there and goes
// back (then forward, for a list reordered since). The first entry is tried first: a
// list emptied from the front (teardown) finds every item there.
template <class T>
void EraseFrom(std::vector<T*>& list, T* item, std::size_t hint) {
    const std::size_t n = list.size();
    if (n == 0) return;
    const auto erase = [&list](std::size_t i) { list.erase(list.begin() + static_cast<std::ptrdiff_t>(i)); };
    if (list[0] == item) return erase(0);
    // The hint may lie past the end once other items have been taken out.
    const std::size_t start = std::min(hint, n - 1);
    // Visits start down to 1, since entry 0 was tried above: with start = 3 it looks at 3, 2, 1,
    // and with start = 0 at nothing.
    for (std::size_t i = start + 1; i-- > 1;) {
        if (list[i] == item) return erase(i);
    }
    for (std::size_t i = start + 1; i < n; ++i) {
        if (list[i] == item) return erase(i);
    }
}

// Lists the object and all its descendants, active or not, parents before their children.
void Subtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* t : go->transform()->children()) Subtree(t->gameObject(), out);
}

}  // namespace

// ---- World ----

const std::vector<Component*>& World::Components() { return W().components.list; }
// Like the other two component lists, this one holds null where a component was removed since the
// last compaction.
const std::vector<Component*>& World::UpdateList() { return W().updates.list; }
const std::vector<Component*>& World::LateUpdateList() { return W().lateUpdates.list; }
const std::vector<GameObject*>& World::Roots() { return W().roots; }
std::size_t World::ObjectCount() { return W().objects; }
std::uint64_t World::ComponentsEpoch() { return W().componentsEpoch; }

// Has to follow any change to an object's components, or whoever compares the version or the epoch
// would go on using an old lookup.
void World::ComponentsChanged(GameObject* go) {
    ++go->m_ComponentsVersion;
    ++W().componentsEpoch;
}
void World::SetKeptAcrossLoads(GameObject* root, bool keep) {
    // DestroyAll looks at this flag on roots only, so on an object below another one it has no
    // effect there.
    if (root != nullptr) root->m_KeepOnLoad = keep;
}
bool World::busy() { return W().busy > 0; }

// m_Phases must be set beforehand, as it decides which phase lists the component enters. The slots
// stored here are what SyncLive and Unregister use later.
void World::Register(Component* c) {
    WorldState& w = W();
    c->m_ListIndex = w.components.Add(c);
    if ((c->m_Phases & kPhaseUpdate) != 0) c->m_UpdateIndex = w.updates.Add(c);
    if ((c->m_Phases & kPhaseLateUpdate) != 0) c->m_LateIndex = w.lateUpdates.Add(c);
}

// Must be called after each change to m_Started, m_EnabledCalled or m_LateIdle: the phases read
// the bits alone, so a missed call leaves a component running or silent.
void World::SyncLive(Component* c) {
    WorldState& w = W();
    const bool on = c->m_Started && c->m_EnabledCalled;
    if ((c->m_Phases & kPhaseUpdate) != 0) w.updates.SetLive(c, c->m_UpdateIndex, on);
    if ((c->m_Phases & kPhaseLateUpdate) != 0) w.lateUpdates.SetLive(c, c->m_LateIndex, on && !c->m_LateIdle);
}

// May run twice for one component: Free calls it, and then the destructor does. The second time
// the slots no longer hold the component and nothing happens.
void World::Unregister(Component* c) {
    WorldState& w = W();
    w.components.Remove(c, c->m_ListIndex);
    if ((c->m_Phases & kPhaseUpdate) != 0) w.updates.Remove(c, c->m_UpdateIndex);
    if ((c->m_Phases & kPhaseLateUpdate) != 0) w.lateUpdates.Remove(c, c->m_LateIndex);
}

// Gives components new slots, which an index walk under way would not notice. RunPendingDestroys
// and DestroyAll call it once their destroying is done.
void World::Compact() {
    WorldState& w = W();
    w.components.Compact([](Component* c) -> std::size_t& { return c->m_ListIndex; });
    w.updates.Compact([](Component* c) -> std::size_t& { return c->m_UpdateIndex; });
    w.lateUpdates.Compact([](Component* c) -> std::size_t& { return c->m_LateIndex; });
}

// The queued flag keeps a component from being listed twice when it is switched off and on before
// its Start; RunStarts clears it.
void World::QueueStart(Component* c) {
    if (c->m_Started || c->m_StartQueued) return;
    c->m_StartQueued = true;
    W().startQueue.emplace_back(c);
}

// Brings a component on an active object to life: Awake once in its life, OnEnable if it is
// enabled and not yet told so, then a place in the queue for Start. A disabled component gets its
// Awake here too, and OnEnable when SetEnabled comes back to this function.
void World::AwakeAndEnable(Component* c) {
    if (c->m_Destroyed) return;
    GameObject* go = c->m_GameObject;
    BusyScope busy;
    if (!c->m_Awake) {
        // Set before the call, so an Awake that leads back here does not run again.
        c->m_Awake = true;
        c->Awake();
        // Awake may have destroyed the component or switched its object off; then OnEnable must
        // not follow.
        if (c->m_Destroyed || !go->m_ActiveInHierarchy) return;
    }
    if (c->m_Enabled && !c->m_EnabledCalled) {
        c->m_EnabledCalled = true;
        // A component that had its Start earlier goes live again right here; a new one stays out
        // of the update phases until RunStarts.
        SyncLive(c);
        c->OnEnable();
    }
    // Tested again because OnEnable may have disabled the component.
    if (c->m_EnabledCalled) QueueStart(c);
}

// Sets the new state on the whole affected subtree before any callback runs, so callbacks see it
// complete. When activating, a child switched off by its own flag ends the descent, and all below
// it stays inactive; when deactivating, children already inactive are skipped.
void World::Collect(GameObject* go, bool active, std::vector<GameObject*>& out) {
    go->m_ActiveInHierarchy = active;
    out.push_back(go);
    for (Transform* t : go->m_Transform.m_Children) {
        GameObject* child = t->m_GameObject;
        const bool changes = active ? (child->m_ActiveSelf && !child->m_ActiveInHierarchy) : child->m_ActiveInHierarchy;
        if (changes) Collect(child, active, out);
    }
}

// The caller has checked that the parent, if any, is active. The objects are listed first, so
// callbacks can move children about without upsetting the walk.
void World::Activate(GameObject* go) {
    ScratchList<GameObject*> scratch;
    std::vector<GameObject*>& list = scratch.get();
    Collect(go, true, list);
    BusyScope busy;
    for (GameObject* obj : list) {
        // The size is read each time because callbacks may add components. The loop ends early
        // when one of them switches this object off again.
        for (std::size_t i = 0; i < obj->m_Components.size() && obj->m_ActiveInHierarchy; ++i) {
            AwakeAndEnable(obj->m_Components[i].get());
        }
    }
}

void World::Deactivate(GameObject* go) {
    ScratchList<GameObject*> scratch;
    std::vector<GameObject*>& list = scratch.get();
    Collect(go, false, list);
    BusyScope busy;
    for (GameObject* obj : list) {
        // Ends early if a callback has made the object active again, as its components are then
        // enabled once more.
        for (std::size_t i = 0; i < obj->m_Components.size() && !obj->m_ActiveInHierarchy; ++i) {
            Component* c = obj->m_Components[i].get();
            if (c->m_EnabledCalled) {
                // Cleared before OnDisable, so a callback that ends up here again does not get a
                // second call.
                c->m_EnabledCalled = false;
                SyncLive(c);
                c->OnDisable();
            }
            // Stops coroutines of disabled components as well. Delayed calls are left waiting;
            // Teardown cancels those.
            if (!c->m_Coroutines.empty()) CoScheduler::StopAll(c);
        }
    }
}

// Runs the last callbacks of a component without freeing it: OnDisable if it was enabled, then
// OnDestroy if it ever had its Awake. The memory goes later, in Free or DestroyComponentNow, so
// pointers held by the walks stay valid until then.
void World::Teardown(Component* c) {
    if (c->m_Destroyed) return;
    if (c->m_EnabledCalled) {
        c->m_EnabledCalled = false;
        SyncLive(c);
        c->OnDisable();
    }
    if (!c->m_Coroutines.empty()) CoScheduler::StopAll(c);
    if (c->m_DelayedCalls != 0) DelayedCalls::Cancel(c, nullptr);
    if (c->m_Awake) c->OnDestroy();
    c->m_Destroyed = true;
    if (c->m_GameObject != nullptr) ComponentsChanged(c->m_GameObject);
    // Whatever OnDestroy started ends with it.
    if (!c->m_Coroutines.empty()) CoScheduler::StopAll(c);
    if (c->m_DelayedCalls != 0) DelayedCalls::Cancel(c, nullptr);
}

// Destroys a whole tree at once. A call for an object already being destroyed, for example from
// its own OnDestroy, returns at once.
void World::DestroyNow(GameObject* go) {
    if (go->m_Destroying) return;
    BusyScope busy;
    // Switching the tree off first puts its OnDisable calls ahead of the first OnDestroy.
    if (go->m_ActiveInHierarchy) Deactivate(go);
    // Callbacks may add objects or components to the tree; they are torn down too.
    ScratchList<GameObject*> scratch;
    std::vector<GameObject*>& list = scratch.get();
    // Each pass marks objects not seen before and tears down what is not yet destroyed, until a
    // pass finds no new object. A plain tree takes two passes; the limit stops callbacks that keep
    // adding objects.
    for (int pass = 0; pass < 16; ++pass) {
        list.clear();
        Subtree(go, list);
        bool any = false;
        for (GameObject* obj : list) {
            if (obj->m_Destroying) continue;
            obj->m_Destroying = true;
            // Makes a later GameObject::Destroy on this object return without queueing it.
            obj->m_PendingDestroy = true;
            obj->m_ActiveInHierarchy = false;
            any = true;
        }
        for (GameObject* obj : list) {
            for (std::size_t i = 0; i < obj->m_Components.size(); ++i) Teardown(obj->m_Components[i].get());
        }
        if (!any) break;
    }
    // Taken out of its parent's list or the roots first, so that no list is left with a pointer to
    // freed memory.
    Unlink(go);
    Free(go);
}

void World::DestroyComponentNow(Component* c) {
    GameObject* go = c->m_GameObject;
    // While the object itself is being destroyed, DestroyNow looks after its components.
    if (c->m_Destroyed || go == nullptr || go->m_Destroying) return;
    BusyScope busy;
    Teardown(c);
    auto& list = go->m_Components;
    // Looked up after Teardown, because callbacks may have changed the list.
    auto it = std::find_if(list.begin(), list.end(), [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    if (it == list.end()) return;
    // The slots and the weak handles are cleared while the component still exists; erasing its
    // unique_ptr deletes it.
    Unregister(c);
    detail::AnchorAccess::Detach(c);
    list.erase(it);
    ComponentsChanged(go);
}

// Appends at the end of the new list and notes the index as the hint for EraseFrom. The object
// must not be listed anywhere at this point, and its active state is left for the caller to bring
// in line.
void World::Link(GameObject* go, GameObject* parent) {
    if (parent != nullptr) {
        auto& c = parent->m_Transform.m_Children;
        go->m_SiblingHint = static_cast<std::uint32_t>(c.size());
        c.push_back(&go->m_Transform);
        go->m_Transform.m_Parent = &parent->m_Transform;
    } else {
        auto& r = W().roots;
        go->m_SiblingHint = static_cast<std::uint32_t>(r.size());
        r.push_back(go);
        go->m_Transform.m_Parent = nullptr;
    }
}

void World::Unlink(GameObject* go) {
    Transform* parent = go->m_Transform.m_Parent;
    // An object is listed once, under its parent or among the roots.
    if (parent != nullptr) {
        EraseFrom(parent->m_Children, &go->m_Transform, go->m_SiblingHint);
        go->m_Transform.m_Parent = nullptr;
    } else {
        EraseFrom(W().roots, go, go->m_SiblingHint);
    }
}

// Deletes the tree, children first, running no life-cycle callbacks: those belong to Teardown,
// which comes before. The top object must be unlinked already.
void World::Free(GameObject* go) {
    // The children do not go through Unlink, which would erase from the very list being walked.
    for (Transform* t : go->m_Transform.m_Children) {
        t->m_Parent = nullptr;
        Free(t->m_GameObject);
    }
    go->m_Transform.m_Children.clear();
    for (auto& c : go->m_Components) {
        Unregister(c.get());
        detail::AnchorAccess::Detach(c.get());
    }
    detail::AnchorAccess::Detach(&go->m_Transform);
    detail::AnchorAccess::Detach(go);
    --W().objects;
    // Also deletes the components, through the unique_ptrs that own them.
    delete go;
}

// Gives waiting components their Start. After 64 passes whatever is still queued waits for the
// next call, so components that keep creating others cannot hold up the frame for good.
void World::RunStarts() {
    WorldState& w = W();
    // Components enabled by a Start start in the same phase.
    for (int pass = 0; pass < 64 && !w.startQueue.empty(); ++pass) {
        w.startBatch.clear();
        // With the queue swapped out, a Start can add to it without disturbing the batch being
        // walked.
        w.startBatch.swap(w.startQueue);
        for (std::size_t i = 0; i < w.startBatch.size(); ++i) {
            Component* c = w.startBatch[i].get();
            if (c == nullptr) continue;
            // Cleared before the checks below: a component skipped because it is disabled can then
            // be queued again when it is next enabled.
            c->m_StartQueued = false;
            if (c->m_Started || c->m_Destroyed || !c->m_EnabledCalled) continue;
            // Marked and synced before Start, so a Start that disables its own component clears
            // the live bit for good.
            c->m_Started = true;
            SyncLive(c);
            c->Start();
        }
    }
    w.startBatch.clear();
}

void World::RunUpdates() {
    // By index: the list grows when an Update adds a component.
    const ComponentList& l = W().updates;
    // The bits are read afresh after each call. A component disabled by an earlier Update is
    // skipped in this same walk, and one that is enabled again in a later slot still gets its
    // turn.
    for (std::size_t i = l.NextLive(0); i < l.list.size(); i = l.NextLive(i + 1)) l.list[i]->Update();
}

void World::RunLateUpdates() {
    const ComponentList& l = W().lateUpdates;
    // The same walk, except that components marked idle have no bit here and are not called.
    for (std::size_t i = l.NextLive(0); i < l.list.size(); i = l.NextLive(i + 1)) l.list[i]->LateUpdate();
}

void World::BroadcastPause(bool paused) {
    auto& list = W().components.list;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        // Needs OnEnable to have been called but not Start, so a component still waiting for its
        // Start is told as well.
        if (c != nullptr && c->m_EnabledCalled) c->OnApplicationPause(paused);
    }
}

void World::BroadcastFocus(bool hasFocus) {
    auto& list = W().components.list;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (c != nullptr && c->m_EnabledCalled) c->OnApplicationFocus(hasFocus);
    }
}

void World::RunPendingDestroys() {
    WorldState& w = W();
    // Destroys requested by OnDestroy run in the same phase.
    for (int pass = 0; pass < 16 && !w.pendingDestroy.empty(); ++pass) {
        std::vector<Ref<Object>> batch;
        // Destroys asked for during this batch go into the emptied queue and form the next pass.
        batch.swap(w.pendingDestroy);
        for (auto& ref : batch) {
            Object* o = ref.get();
            // The target may already be gone, freed together with its parent's tree earlier in the
            // batch.
            if (o == nullptr) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyNow(go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                DestroyComponentNow(c);
            }
        }
    }
    Compact();
}

// Destroys the roots; with keepKept, those marked by SetKeptAcrossLoads survive. It repeats
// because callbacks may create new roots, and ends with a pass that destroys nothing.
void World::DestroyAll(bool keepKept) {
    WorldState& w = W();
    BusyScope busy;
    for (int pass = 0; pass < 16; ++pass) {
        // A copy made of weak handles: destroying one root changes the list and may take others
        // with it.
        std::vector<Ref<GameObject>> roots(w.roots.begin(), w.roots.end());
        bool any = false;
        for (auto& ref : roots) {
            GameObject* go = ref.get();
            // A root from the copy may have been put under another object since then; it now
            // belongs to that tree.
            if (go == nullptr || go->m_Destroying || go->parent() != nullptr) continue;
            if (keepKept && go->m_KeepOnLoad) continue;
            DestroyNow(go);
            any = true;
        }
        if (!any) break;
    }
    if (!keepKept) {
        // When kept objects remain, the queues may hold entries of theirs and must stay.
        w.pendingDestroy.clear();
        w.startQueue.clear();
    }
    Compact();
}

// ---- cloning ----

GameObject* World::CloneSkeleton(const GameObject* src, GameObject* dstParent,
                                 std::vector<std::pair<const GameObject*, GameObject*>>& pairs, void* scope) {
    // The pointer arrives untyped and has to be the CloneScope opened by Clone.
    auto& clones = static_cast<detail::CloneScope*>(scope)->clones;
    auto* dst = new GameObject(src->m_Name);
    ++W().objects;
    dst->m_Layer = src->m_Layer;
    dst->m_Tag = src->m_Tag;
    dst->m_ActiveSelf = src->m_ActiveSelf;
    // Stays inactive until Activate, so nothing wakes up in a half-built copy, whatever
    // m_ActiveSelf says.
    dst->m_ActiveInHierarchy = false;
    dst->m_Transform.localPosition = src->m_Transform.localPosition;
    dst->m_Transform.localEulerAngles = src->m_Transform.localEulerAngles;
    dst->m_Transform.localScale = src->m_Transform.localScale;
    // The object and its Transform are listed separately, so a handle to either one can be
    // redirected.
    clones.emplace_back(src, dst);
    clones.emplace_back(&src->m_Transform, &dst->m_Transform);
    pairs.emplace_back(src, dst);
    if (dstParent != nullptr) {
        auto& siblings = dstParent->m_Transform.m_Children;
        // Children are appended in the order of the source, which keeps the sibling order and
        // makes the size the right hint.
        dst->m_SiblingHint = static_cast<std::uint32_t>(siblings.size());
        siblings.push_back(&dst->m_Transform);
        dst->m_Transform.m_Parent = &dstParent->m_Transform;
    }
    for (const Transform* t : src->m_Transform.m_Children) {
        // Children being torn down are left out of the copy.
        if (t->m_GameObject->m_Destroying) continue;
        CloneSkeleton(t->m_GameObject, dst, pairs, scope);
    }
    return dst;
}

// Copies the objects first, then the components, then redirects the handles, and only then links
// and activates the result. Callbacks of the copy therefore run on a complete tree.
GameObject* World::Clone(const GameObject* templ, GameObject* parent, bool active) {
    BusyScope busy;
    detail::CloneScope scope;
    ScratchList<std::pair<const GameObject*, GameObject*>> pairsList;
    std::vector<std::pair<const GameObject*, GameObject*>>& pairs = pairsList.get();
    // Without a parent, and not yet among the roots, so lookups in the world do not find the
    // unfinished copy.
    GameObject* root = CloneSkeleton(templ, nullptr, pairs, &scope);
    // The argument overrides the template's own flag for the root; descendants keep theirs.
    root->m_ActiveSelf = active;
    for (auto& [src, dst] : pairs) {
        for (const auto& c : src->m_Components) {
            if (c->m_Destroyed) continue;
            if (c->m_Cloner == nullptr) {
                Log::Error("Instantiate: a component of \"" + src->m_Name +
                           "\" cannot be copied; the clone is made without it");
                continue;
            }
            // Runs with the scope open, so handles copied along with the component can be noted in
            // it.
            Component* copy = c->m_Cloner(*c);
            scope.clones.emplace_back(c.get(), copy);
            copy->m_GameObject = dst;
            copy->m_Transform = &dst->m_Transform;
            copy->m_Cloner = c->m_Cloner;
            // The copy constructor of Component carries over just the enabled flag, so the rest is
            // set here, and the phases must be in place before Register.
            copy->m_Phases = c->m_Phases;
            dst->m_Components.emplace_back(copy);
            ComponentsChanged(dst);
            Register(copy);
        }
    }
    // Waits until all components are copied, as a handle may point at one that was copied after
    // its holder.
    scope.Resolve();
    scope.End();
    Link(root, parent);
    // Under an inactive parent, or when made inactive, the copy gets its Awake calls once it is
    // first activated.
    if (active && (parent == nullptr || parent->m_ActiveInHierarchy)) Activate(root);
    return root;
}

// ---- GameObject ----

GameObject::GameObject(std::string name) : m_Name(std::move(name)), m_Transform(this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
    auto* go = new GameObject(name);
    ++W().objects;
    World::Link(go, parent);
    // Set directly, without Activate: a new object has no components to wake. AttachComponent
    // reads this flag and wakes each one as it is added.
    go->m_ActiveInHierarchy = parent == nullptr || parent->m_ActiveInHierarchy;
    return go;
}

GameObject* GameObject::Instantiate(const GameObject* templ, GameObject* parent, bool active) {
    if (templ == nullptr) {
        Log::Error("Instantiate: no template given");
        return nullptr;
    }
    return World::Clone(templ, parent, active);
}

// Just marks and queues the object; RunPendingDestroys does the work. A second call for the same
// object returns at once, and a Transform is refused.
void GameObject::Destroy(Object* obj) {
    if (obj == nullptr || obj->m_PendingDestroy) return;
    if (dynamic_cast<GameObject*>(obj) != nullptr || dynamic_cast<Component*>(obj) != nullptr) {
        // Only the object itself: a child moved out of its tree before the end of the frame
        // survives and can still be destroyed on its own.
        obj->m_PendingDestroy = true;
    } else {
        Log::Error("Destroy: a Transform cannot be destroyed; destroy its GameObject");
        return;
    }
    W().pendingDestroy.emplace_back(obj);
}

// Finds active objects only. A name is searched through the whole tree; a path with a slash starts
// at a root, so "A/B" is a B directly under a root A. Leading slashes are ignored.
GameObject* GameObject::Find(const std::string& nameOrPath) {
    std::string path = nameOrPath;
    while (!path.empty() && path.front() == '/') path.erase(path.begin());
    const std::size_t slash = path.find('/');
    if (slash != std::string::npos) {
        const std::string first = path.substr(0, slash);
        const std::string rest = path.substr(slash + 1);
        for (GameObject* root : W().roots) {
            // Several roots may share a name: when the rest of the path leads nowhere in one, the
            // next is tried.
            if (!root->m_ActiveInHierarchy || root->m_Name != first) continue;
            Transform* t = root->m_Transform.Find(rest);
            if (t != nullptr && t->gameObject()->m_ActiveInHierarchy) return t->gameObject();
        }
        return nullptr;
    }
    // Filled back to front so that popping gives the hierarchy order. With roots A and B and a
    // child C under A, the visits are A, C, B.
    std::vector<GameObject*> stack(W().roots.rbegin(), W().roots.rend());
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        // Skips everything below as well, since nothing under an inactive object is active.
        if (!go->m_ActiveInHierarchy) continue;
        if (go->m_Name == path) return go;
        const auto& kids = go->m_Transform.m_Children;
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->m_GameObject);
    }
    return nullptr;
}

void GameObject::SetActive(bool value) {
    if (m_ActiveSelf == value) return;
    m_ActiveSelf = value;
    // During destruction only the flag changes; no callbacks are started.
    if (m_Destroying) return;
    const GameObject* p = parent();
    // Under an inactive parent the flag is merely noted. Collect reads it when the parent is
    // activated.
    if (p != nullptr && !p->m_ActiveInHierarchy) return;
    if (value) {
        World::Activate(this);
    } else {
        World::Deactivate(this);
    }
}

// Takes ownership of c. The owner, the phases and the slots are all set before AwakeAndEnable,
// because Awake may already use them.
void GameObject::AttachComponent(Component* c, Component* (*cloner)(const Component&), std::uint8_t phases) {
    c->m_GameObject = this;
    c->m_Transform = &m_Transform;
    c->m_Cloner = cloner;
    c->m_Phases = phases;
    m_Components.emplace_back(c);
    World::ComponentsChanged(this);
    World::Register(c);
    if (m_ActiveInHierarchy && !m_Destroying) World::AwakeAndEnable(c);
}

// Returns how many components took the call; an inactive object gives 0. Disabled components are
// asked too, as only destroyed ones are left out.
int GameObject::SendMessage(const std::string& method, const MethodArg& arg) {
    if (!m_ActiveInHierarchy) return 0;
    int called = 0;
    for (std::size_t i = 0; i < m_Components.size(); ++i) {
        Component* c = m_Components[i].get();
        if (!c->m_Destroyed && Methods::Call(c, method, arg)) ++called;
    }
    return called;
}

// ---- Transform: hierarchy ----

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_Parent) return;
    // Such a parent would close the chain into a ring, and the walks up to the root would not end.
    if (parent != nullptr && parent->IsChildOf(this)) {
        Log::Error("SetParent: \"" + m_GameObject->name() + "\" cannot be put under its own descendant");
        return;
    }
    Vector3 position_;
    Vector3 euler;
    Vector3 scale;
    // Read before the move, because these values come from the old parent chain.
    if (worldPositionStays) {
        position_ = position();
        euler = eulerAngles();
        scale = lossyScale();
    }
    World::Unlink(m_GameObject);
    World::Link(m_GameObject, parent != nullptr ? parent->m_GameObject : nullptr);
    if (worldPositionStays) {
        SetPosition(position_);
        SetEulerAngles(euler);
        const Vector3 ps = parent != nullptr ? parent->lossyScale() : Vector3::one();
        // Divides out the new parent's scale: a world scale of 2 under a parent of 4 gives 0.5.
        // Where the parent's scale is 0 there is nothing to divide by, and the world value is used
        // as it is.
        localScale = {ps.x != 0.0f ? scale.x / ps.x : scale.x, ps.y != 0.0f ? scale.y / ps.y : scale.y,
                      ps.z != 0.0f ? scale.z / ps.z : scale.z};
    }
    GameObject* go = m_GameObject;
    if (go->m_Destroying) return;
    // The new parent may be active where the old one was not, or the other way round; callbacks
    // run only if the result differs from before.
    const bool active = go->m_ActiveSelf && (parent == nullptr || parent->m_GameObject->m_ActiveInHierarchy);
    if (active != go->m_ActiveInHierarchy) {
        if (active) {
            World::Activate(go);
        } else {
            World::Deactivate(go);
        }
    }
}

int Transform::GetSiblingIndex() const {
    if (m_Parent != nullptr) {
        const auto& c = m_Parent->m_Children;
        return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
    }
    const auto& r = W().roots;
    return static_cast<int>(std::find(r.begin(), r.end(), m_GameObject) - r.begin());
}

namespace {
// Returns the new index, or -1 when item is not listed.
template <class V, class T>
int MoveTo(V& list, T item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return -1;
    list.erase(it);
    // Clamped after the item is out: in a list of three, index 3 becomes 2, which puts the item
    // last again.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, item);
    return index;
}
}  // namespace

void Transform::SetSiblingIndex(int index) {
    const int moved = m_Parent != nullptr ? MoveTo(m_Parent->m_Children, this, index) : MoveTo(W().roots, m_GameObject, index);
    // Only the moved object gets a new hint. The siblings it passed keep theirs, and EraseFrom
    // still finds them by searching both ways.
    if (moved >= 0) m_GameObject->m_SiblingHint = static_cast<std::uint32_t>(moved);
}

void Transform::SetAsLastSibling() {
    // One past the last index; MoveTo clamps it to the end.
    SetSiblingIndex(m_Parent != nullptr ? m_Parent->childCount() : static_cast<int>(W().roots.size()));
}

// ---- Component ----

Component::Component(const Component& other) : Object(other), m_Enabled(other.m_Enabled) {}

Component::~Component() {
    if (!m_Coroutines.empty()) CoScheduler::StopAll(this);
    // A component that was never attached to an object holds no slots in the lists.
    if (m_GameObject != nullptr) {
        if (m_DelayedCalls != 0) DelayedCalls::Cancel(this, nullptr);
        World::Unregister(this);
    }
}


// Returns a reference, so a component without an object needs a lasting string to refer to.
const std::string& Component::name() const { return m_GameObject ? m_GameObject->name() : kNoName; }

void Component::ChangeLateUpdateIdle(bool idle) {
    m_LateIdle = idle;
    // Takes effect at once, even during a LateUpdate walk: a component in a later slot that stops
    // being idle is still called in it.
    World::SyncLive(this);
}

void Component::SetEnabled(bool value) {
    if (m_Enabled == value) return;
    m_Enabled = value;
    // On an inactive object the flag is just stored; AwakeAndEnable reads it on activation.
    if (m_GameObject == nullptr || !m_GameObject->m_ActiveInHierarchy || m_Destroyed) return;
    if (value) {
        World::AwakeAndEnable(this);
    } else if (m_EnabledCalled) {
        // Disabling leaves the component's coroutines and delayed calls running, whereas
        // deactivating its object stops the coroutines.
        m_EnabledCalled = false;
        World::SyncLive(this);
        OnDisable();
    }
}

// Looks at the flags, not at whether OnEnable has run, so it can already be true inside Awake.
bool Component::isActiveAndEnabled() const {
    return m_Enabled && m_GameObject != nullptr && m_GameObject->m_ActiveInHierarchy;
}

// The coroutine is tied to this component: Deactivate, Teardown and the destructor stop it.
CoHandle Component::StartCoroutine(Co co) { return CoScheduler::Start(this, std::move(co)); }
void Component::StopCoroutine(const CoHandle& handle) { CoScheduler::Stop(handle); }
void Component::StopAllCoroutines() { CoScheduler::StopAll(this); }

void Component::Invoke(const std::string& method, float seconds) { DelayedCalls::Add(this, method, seconds); }
// A null method stands for all of this component's delayed calls.
void Component::CancelInvoke() { DelayedCalls::Cancel(this, nullptr); }
void Component::CancelInvoke(const std::string& method) { DelayedCalls::Cancel(this, &method); }
bool Component::IsInvoking() const { return DelayedCalls::IsPending(this, nullptr); }
bool Component::IsInvoking(const std::string& method) const { return DelayedCalls::IsPending(this, &method); }
bool Component::CallMethod(const std::string& method, const MethodArg& arg) { return Methods::Call(this, method, arg); }

}  // namespace engine
