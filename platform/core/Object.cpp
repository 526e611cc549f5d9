/*
 * Numbers every object, copies included, and cuts its weak handles loose on destruction.
 */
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

void AnchorAccess::Create(Object* obj) {
    obj->m_Anchor = new Anchor{obj, 1};  // the object's own hold
}

void AnchorAccess::Detach(Object* obj) {
    if (obj->m_Anchor == nullptr) return;
    Anchor* a = obj->m_Anchor;
    obj->m_Anchor = nullptr;
    a->target = nullptr;
    // Gives up the object's own hold; with two handles left, holders drops from 3 to 2 and the
    // anchor stays.
    Release(a);
}

}  // namespace detail
}  // namespace engine
