// Component: the base of every behaviour on a GameObject (managers, cells, pieces, popups).
// The engine calls the life-cycle hooks; a subclass overrides the ones it needs.
//
//   Awake        once, when the component first exists on an object active in the
//                hierarchy (at AddComponent/Instantiate, or at the object's first activation)
//   OnEnable     after Awake, and each time the component becomes enabled on an active object
//   Start        once, in the start phase of the frame, before its first Update
//   Update       every frame while enabled on an active object (registration order)
//   LateUpdate   every frame after tweens and animators
//                (the frame visits only components whose class overrides Update or
//                LateUpdate: AddComponent<T> notes which of the two T defines)
//   OnDisable    when it stops being enabled on an active object (deactivation, SetEnabled
//                (false), or just before OnDestroy)
//   OnDestroy    when the object (or the component) is destroyed, only if Awake ran
//   OnApplicationPause(bool)  application pause/resume
//   OnApplicationFocus(bool)  the window gained (true) or lost (false) the focus: a return
//                from the browser or the mail program is a focus gain
//   OnPointer*   pointer hooks (routing in InputEvents.h)
//
// Copying: Instantiate clones a component with its class's copy constructor (set up by
// AddComponent<T>), so every member is copied and Ref members into the cloned tree are
// redirected (Ref.h). The base part of the copy is a fresh component: enabled as the
// original, not awake, not started, with no sequences or delayed calls. A class that is not
// copy-constructible cannot be cloned (Instantiate logs an error and leaves it out); a class
// whose members only look copyable (a vector of unique_ptr) says so with
// `Manager() = default; Manager(const Manager&) = delete;`.
#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Co.h"
#include "platform/core/InputEvents.h"
#include "platform/core/Methods.h"
#include "platform/core/Object.h"

namespace engine {

class GameObject;
class Transform;
namespace detail {
struct CoAccess;
struct PhaseProbe;
}

// The per-frame hooks a component's class defines (World keeps one list per hook).
enum ComponentPhases : std::uint8_t {
    kPhaseUpdate = 1,
    kPhaseLateUpdate = 2,
    kPhaseAll = kPhaseUpdate | kPhaseLateUpdate,
};

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return m_GameObject; }
    Transform* transform() const { return m_Transform; }
    // The object's name.
    const std::string& name() const;

    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool value);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Timed sequences owned by this component (Co.h).
    CoHandle StartCoroutine(Co co);
    void StopCoroutine(const CoHandle& handle);
    void StopAllCoroutines();

    // Delayed calls by name on the scaled clock: the registered method (Methods.h) runs in
    // the delayed-call phase of the first frame whose time reaches now + seconds. They keep
    // running while the object is inactive and end when the component is destroyed.
    void Invoke(const std::string& method, float seconds);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& method) const;
    // Calls a registered method of this component now.
    bool CallMethod(const std::string& method, const MethodArg& arg = {});

    // Look-ups on this component's object (GameObject.h).
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Engine bookkeeping, readable for tests and tools.
    bool awakeCalled() const { return m_Awake; }
    bool startCalled() const { return m_Started; }

protected:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) { return *this; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool hasFocus) {}

    virtual void OnPointerDown(const PointerEvent& e) {}
    virtual void OnPointerUp(const PointerEvent& e) {}
    virtual void OnPointerClick(const PointerEvent& e) {}
    virtual void OnPointerDrag(const PointerEvent& e) {}
    virtual void OnPointerEnter(const PointerEvent& e) {}
    virtual void OnPointerExit(const PointerEvent& e) {}
    // The pointer was released over this object after a press that began on another one
    // (e.pressed).
    virtual void OnPointerDrop(const PointerEvent& e) {}

    // For a class whose LateUpdate has nothing to do until one of its own calls changes
    // that: while idle, the frame skips this component's LateUpdate (its place in the
    // order is kept). The component clears it itself before it has work again.
    void SetLateUpdateIdle(bool idle) {
        if (m_LateIdle != idle) ChangeLateUpdateIdle(idle);
    }

private:
    void ChangeLateUpdateIdle(bool idle);
    friend class GameObject;
    friend class World;
    friend class InputEvents;
    friend class CoScheduler;
    friend class DelayedCalls;
    friend struct detail::CoAccess;
    friend struct detail::PhaseProbe;
    using Cloner = Component* (*)(const Component&);

    GameObject* m_GameObject = nullptr;
    Transform* m_Transform = nullptr;  // the object's, set with m_GameObject
    Cloner m_Cloner = nullptr;
    std::vector<std::uint64_t> m_Coroutines;  // ids of the sequences it owns
    std::size_t m_ListIndex = 0;              // slot in the engine's registration-order list
    std::size_t m_UpdateIndex = 0;            // slot in the Update list (kPhaseUpdate)
    std::size_t m_LateIndex = 0;              // slot in the LateUpdate list (kPhaseLateUpdate)
    std::uint32_t m_DelayedCalls = 0;         // its delayed calls not yet run or cancelled
    std::uint8_t m_Phases = kPhaseAll;        // hooks its class defines (AddComponent<T>)
    bool m_Enabled = true;
    bool m_Awake = false;
    bool m_EnabledCalled = false;  // between OnEnable and OnDisable
    bool m_Started = false;
    bool m_StartQueued = false;
    bool m_Destroyed = false;      // OnDestroy has run
    bool m_LateIdle = false;       // SetLateUpdateIdle
};

namespace detail {

// Whether T (or a class between it and Component) overrides Update / LateUpdate. Naming
// &T::Update finds Component's own when nothing overrides it (this probe may see that
// one); an override that is protected or private cannot be named here, which also means
// the class defines one.
struct PhaseProbe {
    template <class T>
    static constexpr std::uint8_t Phases() {
        std::uint8_t phases = 0;
        if constexpr (requires { &T::Update; }) {
            if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) phases |= kPhaseUpdate;
        } else {
            phases |= kPhaseUpdate;
        }
        if constexpr (requires { &T::LateUpdate; }) {
            if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) phases |= kPhaseLateUpdate;
        } else {
            phases |= kPhaseLateUpdate;
        }
        return phases;
    }
};

}  // namespace detail

}  // namespace engine

#include "platform/core/GameObject.h"
