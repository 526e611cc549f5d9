// The base of everything the engine owns and game code refers to: game objects, their
// transforms and their components. An object has a unique instance id and can be held
// weakly through Ref<T> (platform/core/Ref.h), which reads null once the object is gone.
#pragma once
#include <cstdint>

namespace engine {

class Object;

namespace detail {
// Shared between an object and the weak handles to it. The object counts as one holder
// while it is alive; `target` becomes null when the object is destroyed.
struct Anchor {
    Object* target = nullptr;
    std::uint32_t holders = 0;
};
struct AnchorAccess;
}  // namespace detail

class Object {
public:
    virtual ~Object();

    // Unique for the whole run, never reused.
    std::uint64_t GetInstanceID() const { return m_InstanceId; }
    // True from Destroy of this object until it is gone at the end of the frame (what is in
    // its tree then goes with it).
    bool IsPendingDestroy() const { return m_PendingDestroy; }

protected:
    Object();
    // A copy is a new object: new id, no weak handles, not pending destruction.
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }

private:
    friend struct detail::AnchorAccess;
    friend class GameObject;
    friend class Component;
    friend class World;

    detail::Anchor* m_Anchor = nullptr;  // created on the first weak handle
    std::uint64_t m_InstanceId;
    bool m_PendingDestroy = false;
};

namespace detail {
struct AnchorAccess {
    // The object's anchor, created on first use; the caller becomes a holder. (Inline:
    // every weak handle copied or dropped comes here.)
    static Anchor* Acquire(const Object* obj) {
        auto* o = const_cast<Object*>(obj);
        if (o->m_Anchor == nullptr) Create(o);
        ++o->m_Anchor->holders;
        return o->m_Anchor;
    }
    static void Release(Anchor* anchor) {
        if (--anchor->holders == 0) delete anchor;
    }
    static void Create(Object* obj);
    // Makes every weak handle to obj read null (done just before an object is freed).
    static void Detach(Object* obj);
};
}  // namespace detail

}  // namespace engine
