// Ref<T>: a weak handle to a GameObject, a Transform or a Component. It reads as null once
// its target has been destroyed (at the end of the frame in which Destroy was called), so
// cross-object references that can outlive their target never dangle. It converts to T*
// implicitly: `if (m_Target) m_Target->Foo();`. T may be incomplete where a Ref member is
// declared.
//
// When a template is cloned (GameObject::Instantiate), every Ref inside the cloned
// components that points into the template's tree is redirected to the matching clone;
// Refs to objects outside the template keep their target. Raw pointers are copied as they
// are, so components that point into their own tree hold those pointers as Refs.
#pragma once
#include <cstddef>
#include <type_traits>

#include "platform/core/Object.h"

namespace engine {

namespace detail {
class RefBase;
// Set while Instantiate copies components; records the handles it must redirect.
class CloneScope;
extern CloneScope* g_CloneScope;
void CloneScopeNote(RefBase* ref, Object* originalTarget);
void CloneScopeForget(RefBase* ref);

class RefBase {
protected:
    RefBase() = default;
    explicit RefBase(const Object* obj) : m_Anchor(obj ? AnchorAccess::Acquire(obj) : nullptr) {}
    RefBase(const RefBase& o) : m_Anchor(o.m_Anchor) {
        if (m_Anchor) ++m_Anchor->holders;
        if (g_CloneScope && m_Anchor && m_Anchor->target) CloneScopeNote(this, m_Anchor->target);
    }
    RefBase(RefBase&& o) noexcept : m_Anchor(o.m_Anchor) {
        o.m_Anchor = nullptr;
        if (g_CloneScope && m_Anchor && m_Anchor->target) CloneScopeNote(this, m_Anchor->target);
    }
    ~RefBase() {
        if (g_CloneScope) CloneScopeForget(this);
        if (m_Anchor) AnchorAccess::Release(m_Anchor);
    }
    void Assign(const Object* obj) {
        Anchor* next = obj ? AnchorAccess::Acquire(obj) : nullptr;
        if (m_Anchor) AnchorAccess::Release(m_Anchor);
        m_Anchor = next;
    }
    void AssignFrom(const RefBase& o) {
        if (this == &o) return;
        if (o.m_Anchor) ++o.m_Anchor->holders;
        if (m_Anchor) AnchorAccess::Release(m_Anchor);
        m_Anchor = o.m_Anchor;
    }
    void MoveFrom(RefBase& o) {
        if (this == &o) return;
        if (m_Anchor) AnchorAccess::Release(m_Anchor);
        m_Anchor = o.m_Anchor;
        o.m_Anchor = nullptr;
    }
    Object* Target() const { return m_Anchor ? m_Anchor->target : nullptr; }

private:
    friend class CloneScope;
    Anchor* m_Anchor = nullptr;
};
}  // namespace detail

template <class T>
class Ref : private detail::RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* obj) : RefBase(obj) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : RefBase(static_cast<T*>(o.get())) {}
    Ref(const Ref& o) = default;
    Ref(Ref&& o) noexcept = default;
    ~Ref() = default;

    Ref& operator=(const Ref& o) {
        AssignFrom(o);
        return *this;
    }
    Ref& operator=(Ref&& o) noexcept {
        MoveFrom(o);
        return *this;
    }
    Ref& operator=(T* obj) {
        Assign(obj);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        Assign(nullptr);
        return *this;
    }

    // The target, or null once it has been destroyed.
    T* get() const {
        static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs a GameObject, Transform or Component type");
        return static_cast<T*>(Target());
    }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    // False when never set, cleared, or the target is gone.
    bool alive() const { return Target() != nullptr; }
};

}  // namespace engine
