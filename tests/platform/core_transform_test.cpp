// World values derived from the parent chain, and their inverses.
#include <gtest/gtest.h>

#include "platform/backend/HeadlessBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

using namespace engine;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

struct TransformCase {
    const char* name;
    Vector3 parentPos, parentEuler, parentScale;
    Vector3 childPos, childEuler;
    Vector3 worldPos, worldEuler, worldScale;
};

}  // namespace

TEST(CoreTransform, WorldValuesFollowTheParentChain) {
    HeadlessBackend backend;
    const TransformCase cases[] = {
        {"translated", {1, 2, 3}, {}, {1, 1, 1}, {1, 0, 0}, {}, {2, 2, 3}, {}, {1, 1, 1}},
        {"scaled", {0, 0, 0}, {}, {2, 3, 1}, {1, 1, 0}, {}, {2, 3, 0}, {}, {2, 3, 1}},
        {"turned 90 about z", {5, 0, 0}, {0, 0, 90}, {1, 1, 1}, {1, 0, 0}, {0, 0, 30}, {5, 1, 0}, {0, 0, 120}, {1, 1, 1}},
        {"angles wrap", {}, {0, 0, 300}, {1, 1, 1}, {}, {0, 0, 120}, {}, {0, 0, 60}, {1, 1, 1}},
        {"turned 180 about y", {}, {0, 180, 0}, {1, 1, 1}, {1, 0, 2}, {}, {-1, 0, -2}, {0, 180, 0}, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        GameObject* parent = GameObject::Create("P");
        parent->transform()->localPosition = c.parentPos;
        parent->transform()->localEulerAngles = c.parentEuler;
        parent->transform()->localScale = c.parentScale;
        GameObject* child = GameObject::Create("C", parent);
        Transform* t = child->transform();
        t->localPosition = c.childPos;
        t->localEulerAngles = c.childEuler;
        ExpectNear(t->position(), c.worldPos, c.name);
        ExpectNear(t->eulerAngles(), c.worldEuler, c.name);
        ExpectNear(t->lossyScale(), c.worldScale, c.name);
        // The setters invert the getters.
        t->SetPosition({7, -3, 1});
        ExpectNear(t->position(), {7, -3, 1}, c.name);
        ExpectNear(t->InverseTransformPoint(t->TransformPoint({0.5f, 0.25f, 0})), {0.5f, 0.25f, 0}, c.name);
        if (c.parentEuler.x == 0 && c.parentEuler.y == 0) {
            t->SetEulerAngles({0, 0, 45});
            ExpectNear(t->eulerAngles(), {0, 0, 45}, c.name);
        }
        GameObject::Destroy(parent);
        backend.Step();
    }
}
