// 2D colliders: the shapes that pointer events hit (PointerRouter.h). A collider sits on
// its object's transform (position, rotation, scale) with an offset in local space. Only
// enabled colliders on active objects are hit. A subclass that overrides OnEnable or
// OnDisable calls the base version (it keeps the list of colliders to hit).
//
//   auto* box = piece->AddComponent<BoxCollider2D>();
//   box->size = {0.72f, 0.72f};
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Collider2D : public Component {
public:
    Vector2 offset;

    // True when the world point lies inside the shape.
    virtual bool OverlapPoint(const Vector2& world) const = 0;

    // Enabled colliders on active objects, in creation order.
    static std::vector<Collider2D*> all();

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The world point in the collider's own space (local space minus the offset).
    Vector2 ToShape(const Vector2& world) const;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 size = Vector2(1.0f, 1.0f);
    bool OverlapPoint(const Vector2& world) const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    bool OverlapPoint(const Vector2& world) const override;
};

}  // namespace engine
