/*
 * Keeps a list of the enabled colliders and tests world points against their shapes. Both shapes
 * first bring the point into local space, so size, radius and offset are in local units.
 */
#include "platform/input/Collider2D.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/input/PointerRouter.h"
#include "platform/render/EnabledList.h"

namespace engine {

namespace {
// Built on first use, so it does not depend on the order of static initialisation.
EnabledList<Collider2D>& Enabled() {
    static EnabledList<Collider2D> list;
    return list;
}
}  // namespace

void Collider2D::OnEnable() {
    PointerRouter::Install();
    Enabled().Add(this);
}

void Collider2D::OnDisable() { Enabled().Remove(this); }

std::vector<Collider2D*> Collider2D::all() { return Enabled().InCreationOrder(); }

Vector2 Collider2D::ToShape(const Vector2& world) const {
    // The collider's own z puts the point in its plane.
    Vector3 local = transform()->InverseTransformPoint(Vector3(world.x, world.y, transform()->position().z));
    return Vector2(local.x - offset.x, local.y - offset.y);
}

bool BoxCollider2D::OverlapPoint(const Vector2& world) const {
    Vector2 p = ToShape(world);
    // Edges count as inside.
    return std::fabs(p.x) <= size.x * 0.5f && std::fabs(p.y) <= size.y * 0.5f;
}

bool CircleCollider2D::OverlapPoint(const Vector2& world) const {
    Vector2 p = ToShape(world);
    return p.sqrMagnitude() <= radius * radius;
}

}  // namespace engine
