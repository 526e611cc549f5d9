#include "platform/core/Object.h"

#include "platform/core/Ref.h"

namespace engine {

namespace {
std::uint64_t g_NextInstanceId = 1;
}

Object::Object() : m_InstanceId(g_NextInstanceId++) {}

Object::Object(const Object&) : m_InstanceId(g_NextInstanceId++) {}

Object::~Object() { detail::AnchorAccess::Detach(this); }

namespace detail {

Anchor* AnchorAccess::Acquire(const Object* obj) {
    auto* o = const_cast<Object*>(obj);
    if (o->m_Anchor == nullptr) {
        o->m_Anchor = new Anchor{o, 1};  // the object's own hold
    }
    ++o->m_Anchor->holders;
    return o->m_Anchor;
}

void AnchorAccess::Release(Anchor* anchor) {
    if (--anchor->holders == 0) delete anchor;
}

void AnchorAccess::Detach(Object* obj) {
    if (obj->m_Anchor == nullptr) return;
    Anchor* a = obj->m_Anchor;
    obj->m_Anchor = nullptr;
    a->target = nullptr;
    Release(a);
}

}  // namespace detail
}  // namespace engine
