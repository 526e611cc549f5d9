// GameObject: a named node of the scene tree with a Transform, a layer, an active flag and
// its components. Objects are owned by the scene tree (a root by the engine's world, a
// child by its parent); components are owned by their object. Game code never deletes
// either: it calls GameObject::Destroy, which takes effect at the end of the frame.
//
//   GameObject* go = GameObject::Create("Board", parent);
//   Board* b = go->AddComponent<Board>();
//   GameObject* clone = GameObject::Instantiate(templ, parent);         // inactive clone
//   GameObject* shown = GameObject::Instantiate(templ, parent, true);   // active clone
//   GameObject::Destroy(clone);
//
// Activation: SetActive(false) calls OnDisable down the tree (parent first, components in
// order) and stops every sequence owned by the objects that became inactive; SetActive(true)
// calls Awake (first time) and OnEnable down the tree of objects that became active.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Methods.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace engine {

class GameObject final : public Object {
public:
    // A new object, active, under parent (null: a root).
    static GameObject* Create(const std::string& name = "GameObject", GameObject* parent = nullptr);
    // A clone of templ and its subtree, under parent with the template's local transform.
    // It keeps the template's name; the clone's root is inactive unless `active` is set
    // (the descendants keep the template's own flags). Awake/OnEnable run at once for what
    // is active in the hierarchy.
    static GameObject* Instantiate(const GameObject* templ, GameObject* parent = nullptr, bool active = false);
    // The same, returning the clone's counterpart of a component of the template.
    template <class T>
    static T* Instantiate(const T* templComponent, GameObject* parent = nullptr, bool active = false);

    // Destroys an object (with its subtree) or a single component at the end of the frame.
    // Until then it stays in place, updated as usual; then OnDisable and OnDestroy run,
    // its sequences and delayed calls end, and every Ref to it reads null.
    static void Destroy(Object* obj);

    // The first active object with that name (or root-based path "a/b/c").
    static GameObject* Find(const std::string& nameOrPath);

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    int layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }
    // A tag marks objects of one kind for code that meets them (a trigger asking what it
    // touched); "Untagged" unless set. Clones keep their template's tag.
    const std::string& tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return m_Tag == tag; }

    bool activeSelf() const { return m_ActiveSelf; }
    bool activeInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool value);

    Transform* transform() { return &m_Transform; }
    const Transform* transform() const { return &m_Transform; }
    // Parent object (null for a root). Re-parenting is Transform::SetParent.
    GameObject* parent() const {
        return m_Transform.m_Parent != nullptr ? m_Transform.m_Parent->m_GameObject : nullptr;
    }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object and its descendants, depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object and its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return m_Components; }
    // Changes whenever a component is added to this object, destroyed or removed, so a
    // look-up kept across frames can tell that it is stale.
    std::uint32_t componentsVersion() const { return m_ComponentsVersion; }

    // Calls the named method (Methods.h) on every component of this object that has one,
    // if the object is active. Returns how many were called.
    int SendMessage(const std::string& method, const MethodArg& arg = {});

    // Kept across scene loads (SceneManager::DontDestroyOnLoad).
    bool keptAcrossLoads() const { return m_KeepOnLoad; }

    ~GameObject() override;

private:
    friend class World;
    friend class Transform;
    friend class Component;
    explicit GameObject(std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    void AttachComponent(Component* c, Component* (*cloner)(const Component&), std::uint8_t phases);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::string m_Name;
    std::string m_Tag = "Untagged";
    Transform m_Transform;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::uint32_t m_ComponentsVersion = 0;
    // Where it was put in its parent's child list (or the roots): it can only have moved
    // towards the front since, unless the list was reordered.
    std::uint32_t m_SiblingHint = 0;
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_KeepOnLoad = false;
    bool m_Destroying = false;  // its destruction callbacks are running
};

namespace detail {

// dynamic_cast<T*> on a component, answered from the component's dynamic type. Component
// is a single, unambiguous base of every component class, so the cast's result is the
// component's address moved by an amount (or null) that depends on that type alone, the
// same type the cast itself reads. Each T keeps a small table of types it has met: a type
// is cast for real once, then answered from its slot (one lost to another type is learnt
// again). The world is used from one thread, as the tables are.
template <class T>
struct CastMemo {
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool castable = false;
    };
    static constexpr unsigned kSlotBits = 4;
    static inline Slot slots[std::size_t{1} << kSlotBits];
};

template <class T>
T* ComponentCast(Component* c) {
    const std::type_info& type = typeid(*c);
    const std::uint64_t key = reinterpret_cast<std::uintptr_t>(&type);
    auto& slot = CastMemo<T>::slots[(key * 0x9E3779B97F4A7C15ull) >> (64 - CastMemo<T>::kSlotBits)];
    if (slot.type == &type) {
        return slot.castable ? reinterpret_cast<T*>(reinterpret_cast<char*>(c) + slot.offset) : nullptr;
    }
    T* t = dynamic_cast<T*>(c);
    slot.type = &type;
    slot.castable = t != nullptr;
    slot.offset = t != nullptr ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : 0;
    return t;
}

}  // namespace detail

// Every component of type T on active objects (or all, when asked), in registration order.
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

// The engine's world: every object and component. Internals live in World.cpp; this part
// is what the templates above need.
class World {
public:
    // Every live component in registration order (null slots for removed ones).
    static const std::vector<Component*>& Components();
    // The components the Update and LateUpdate phases visit: those whose class defines the
    // hook, in registration order (null slots for removed ones).
    static const std::vector<Component*>& UpdateList();
    static const std::vector<Component*>& LateUpdateList();
    // The root objects in creation order.
    static const std::vector<GameObject*>& Roots();
    static std::size_t ObjectCount();
    // Changes whenever any object's components change (componentsVersion), so a look-up
    // over many objects kept across frames can tell that it is stale without visiting them.
    static std::uint64_t ComponentsEpoch();

    // Engine phases.
    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void RunPendingDestroys();
    static void BroadcastPause(bool paused);
    static void BroadcastFocus(bool hasFocus);
    // Destroys every root not kept across loads (all when keepKept is false), at once.
    static void DestroyAll(bool keepKept);

    // SceneManager support.
    static void SetKeptAcrossLoads(GameObject* root, bool keep);
    // True while the world runs life-cycle callbacks outside a frame (immediate scene
    // loads are deferred then).
    static bool busy();

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    static void Register(Component* c);
    static void Unregister(Component* c);
    // Brings the phase lists' started-and-enabled mark of c up to date with its flags.
    static void SyncLive(Component* c);
    static void ComponentsChanged(GameObject* go);
    static void Compact();
    static void AwakeAndEnable(Component* c);
    static void QueueStart(Component* c);
    static void Collect(GameObject* go, bool active, std::vector<GameObject*>& out);
    static void Activate(GameObject* go);
    static void Deactivate(GameObject* go);
    static void Teardown(Component* c);
    static void DestroyNow(GameObject* go);
    static void DestroyComponentNow(Component* c);
    static void Link(GameObject* go, GameObject* parent);
    static void Unlink(GameObject* go);
    static void Free(GameObject* go);
    static GameObject* Clone(const GameObject* templ, GameObject* parent, bool active);
    static GameObject* CloneSkeleton(const GameObject* src, GameObject* dstParent,
                                     std::vector<std::pair<const GameObject*, GameObject*>>& pairs,
                                     void* scope);
};

// ---- templates ----

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T> needs a Component type");
    T* c = new T(std::forward<Args>(args)...);
    Component* (*cloner)(const Component&) = nullptr;
    if constexpr (std::is_copy_constructible_v<T>) {
        cloner = [](const Component& src) -> Component* { return new T(static_cast<const T&>(src)); };
    }
    AttachComponent(c, cloner, detail::PhaseProbe::Phases<T>());
    return c;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : m_Components) {
        if (c->m_Destroyed) continue;
        if (T* t = detail::ComponentCast<T>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : m_Components) {
        if (c->m_Destroyed) continue;
        if (T* t = detail::ComponentCast<T>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !m_ActiveInHierarchy) return;
    for (const auto& c : m_Components) {
        if (c->m_Destroyed) continue;
        if (T* t = detail::ComponentCast<T>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (Transform* child : m_Transform.m_Children) {
        child->gameObject()->CollectInChildren<T>(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* go = this; go != nullptr; go = go->parent()) {
        if (!includeInactive && !go->m_ActiveInHierarchy) continue;
        if (T* t = go->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
T* GameObject::Instantiate(const T* templComponent, GameObject* parent, bool active) {
    if (templComponent == nullptr) return nullptr;
    const GameObject* src = templComponent->gameObject();
    // The counterpart sits on the clone of src at the same component index.
    int index = 0;
    for (const auto& c : src->m_Components) {
        if (c.get() == templComponent) break;
        ++index;
    }
    GameObject* clone = Instantiate(src, parent, active);
    if (clone == nullptr || index >= static_cast<int>(clone->m_Components.size())) return nullptr;
    return detail::ComponentCast<T>(clone->m_Components[static_cast<std::size_t>(index)].get());
}

template <class T>
T* Component::GetComponent() const {
    return m_GameObject ? m_GameObject->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return m_GameObject ? m_GameObject->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_GameObject ? m_GameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return m_GameObject ? m_GameObject->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return m_GameObject ? m_GameObject->GetComponentInParent<T>(includeInactive) : nullptr;
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
    for (Component* c : World::Components()) {
        if (c == nullptr) continue;
        if (!includeInactive && !c->gameObject()->activeInHierarchy()) continue;
        if (T* t = detail::ComponentCast<T>(c)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (Component* c : World::Components()) {
        if (c == nullptr) continue;
        if (!includeInactive && !c->gameObject()->activeInHierarchy()) continue;
        if (T* t = detail::ComponentCast<T>(c)) out.push_back(t);
    }
    return out;
}

}  // namespace engine
