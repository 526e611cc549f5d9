#include "platform/core/Transform.h"

#include <cstddef>
#include <cstring>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

namespace {
// True when no transform from t up to the root turns about x or y: rotations are then
// plain sums of z angles, kept exact.
bool FlatChain(const Transform* t) {
    for (; t != nullptr; t = t->parent()) {
        if (t->localEulerAngles.x != 0.0f || t->localEulerAngles.y != 0.0f) return false;
    }
    return true;
}

Matrix4x4 WorldRotation(const Transform* t) {
    Matrix4x4 r = Matrix4x4::Rotate(t->localEulerAngles);
    for (const Transform* p = t->parent(); p != nullptr; p = p->parent()) {
        r = Matrix4x4::Rotate(p->localEulerAngles) * r;
    }
    return r;
}

// Numbers each build of a world matrix, for Transform::worldStamp().
std::uint64_t g_WorldBuilds = 0;

float WrapDegrees(float d) {
    d = Mathf::Repeat(d, 360.0f);
    return d >= 360.0f ? 0.0f : d;
}
}  // namespace

// The three local fields lie side by side in the order a Local keeps them, so one compare
// of the whole record checks a level.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(Transform, localEulerAngles) == offsetof(Transform, localPosition) + sizeof(Vector3));
static_assert(offsetof(Transform, localScale) == offsetof(Transform, localEulerAngles) + sizeof(Vector3));
#pragma GCC diagnostic pop

// The check that the memo still holds is kept apart from the rebuild, so the readers in
// this file take it in line and only a rebuild pays for a full call.
inline const Transform::WorldCache& Transform::CachedWorld() const {
    static_assert(sizeof(Local) == 3 * sizeof(Vector3));
    if (const WorldCache* c = m_WorldCache.get(); c != nullptr && c->valid) {
        // Still the same values all the way up?
        const Local* l = c->chain.data();
        const Local* const end = l + c->chain.size();
        const Transform* t = this;
        for (; t != nullptr && l != end; t = t->m_Parent, ++l) {
            if (std::memcmp(&t->localPosition, l, sizeof(Local)) != 0) break;
        }
        if (t == nullptr && l == end) return *c;
    }
    return RebuildWorld();
}

const Transform::WorldCache& Transform::RebuildWorld() const {
    if (!m_WorldCache) m_WorldCache = std::make_unique<WorldCache>();
    WorldCache& c = *m_WorldCache;
    // Leaf first, each parent's matrix applied on the left of what is built so far.
    c.chain.clear();
    Matrix4x4 m = Matrix4x4::TRS(localPosition, localEulerAngles, localScale);
    c.chain.push_back({localPosition, localEulerAngles, localScale});
    for (const Transform* p = m_Parent; p != nullptr; p = p->m_Parent) {
        m = Matrix4x4::TRS(p->localPosition, p->localEulerAngles, p->localScale) * m;
        c.chain.push_back({p->localPosition, p->localEulerAngles, p->localScale});
    }
    c.world = m;
    c.worldColumns.Set(m);
    c.stamp = ++g_WorldBuilds;
    c.valid = true;
    c.hasInverse = false;
    return c;
}

Matrix4x4 Transform::localToWorldMatrix() const { return CachedWorld().world; }

std::uint64_t Transform::worldStamp() const { return CachedWorld().stamp; }

const Transform::WorldCache& Transform::CachedWithInverse() const {
    const WorldCache& c = CachedWorld();
    if (!c.hasInverse) {
        m_WorldCache->inverse = c.world.inverse();
        m_WorldCache->inverseColumns.Set(m_WorldCache->inverse);
        m_WorldCache->hasInverse = true;
    }
    return c;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return CachedWithInverse().inverse; }

Vector3 Transform::position() const {
    if (m_Parent == nullptr) return localPosition;
    return m_Parent->CachedWorld().worldColumns.MultiplyPoint(localPosition);
}

void Transform::SetPosition(const Vector3& world) {
    localPosition = m_Parent == nullptr ? world : m_Parent->CachedWithInverse().inverseColumns.MultiplyPoint(world);
}

Vector3 Transform::MoveInWorld(const Vector3& delta) {
    if (m_Parent == nullptr) {
        localPosition = localPosition + delta;
        return localPosition;
    }
    const WorldCache& c = m_Parent->CachedWithInverse();
    localPosition = c.inverseColumns.MultiplyPoint(c.worldColumns.MultiplyPoint(localPosition) + delta);
    return c.worldColumns.MultiplyPoint(localPosition);
}

Vector3 Transform::eulerAngles() const {
    if (FlatChain(this)) {
        float z = 0.0f;
        for (const Transform* t = this; t != nullptr; t = t->m_Parent) z += t->localEulerAngles.z;
        return {0.0f, 0.0f, WrapDegrees(z)};
    }
    return WorldRotation(this).RotationEuler();
}

void Transform::SetEulerAngles(const Vector3& world) {
    if (m_Parent == nullptr) {
        localEulerAngles = world;
        return;
    }
    if (world.x == 0.0f && world.y == 0.0f && FlatChain(m_Parent)) {
        float z = 0.0f;
        for (const Transform* t = m_Parent; t != nullptr; t = t->m_Parent) z += t->localEulerAngles.z;
        localEulerAngles = {0.0f, 0.0f, world.z - z};
        return;
    }
    // local = inverse(parent rotation) * world rotation; a rotation's inverse is its transpose.
    Matrix4x4 parentRot = WorldRotation(m_Parent);
    Matrix4x4 inv;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) inv.m[i][j] = parentRot.m[j][i];
    }
    localEulerAngles = (inv * Matrix4x4::Rotate(world)).RotationEuler();
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale;
    for (const Transform* p = m_Parent; p != nullptr; p = p->m_Parent) s = Vector3::Scale(s, p->localScale);
    return s;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return CachedWorld().worldColumns.MultiplyPoint(local);
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return CachedWithInverse().inverseColumns.MultiplyPoint(world);
}

Vector3 Transform::TransformDirection(const Vector3& local) const { return WorldRotation(this).MultiplyVector(local); }

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->m_Parent != nullptr) t = t->m_Parent;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return m_Children[static_cast<std::size_t>(index)];
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    if (ancestor == nullptr) return false;
    for (const Transform* t = this; t != nullptr; t = t->m_Parent) {
        if (t == ancestor) return true;
    }
    return false;
}

Transform* Transform::Find(const std::string& path) const {
    // Each step compares a view of the path with the children's names: no part is copied.
    const std::string_view whole(path);
    const Transform* at = this;
    std::size_t start = 0;
    while (at != nullptr && start <= whole.size()) {
        const std::size_t slash = whole.find('/', start);
        const std::string_view part =
            whole.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        const Transform* next = nullptr;
        for (const Transform* c : at->m_Children) {
            if (std::string_view(c->m_GameObject->name()) == part) {
                next = c;
                break;
            }
        }
        at = next;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(at);
}

// Sibling order and re-parenting touch the world's root list; they live in World.cpp.

}  // namespace engine
