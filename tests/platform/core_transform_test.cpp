// World values derived from the parent chain, and their inverses.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/backend/HeadlessBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

using namespace engine;

namespace {

// Compares axis by axis with a tolerance of 1e-4, because sines and cosines of whole-degree angles
// leave rounding in the last float digits. The checks are non-fatal, so a wrong vector reports all
// three axes along with the row's name.
void ExpectNear(const Vector3& a, const Vector3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// One row gives the local values of a parent and its child, and the child's expected world values.
// There is no field for the child's scale: it keeps the one it was created with, so the expected
// world scale in the rows equals the parent's.
struct TransformCase {
    const char* name;
    Vector3 parentPos, parentEuler, parentScale;
    Vector3 childPos, childEuler;
    Vector3 worldPos, worldEuler, worldScale;
};

}  // namespace

TEST(CoreTransform, WorldValuesFollowTheParentChain) {
    HeadlessBackend backend;
    // In "turned 90 about z" the child's (1, 0, 0) turns to (0, 1, 0), and adding the parent's (5,
    // 0, 0) gives (5, 1, 0), while the angles add up to 90 + 30 = 120. In "angles wrap" 300 + 120
    // = 420 has to come back as 60.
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
        // The setter takes a world point, so it has to undo the parent to find the local one.
        // Under the (2, 3, 1) scale of "scaled", (7, -3, 1) is stored as (3.5, -1, 1) and
        // multiplies back on reading.
        ExpectNear(t->position(), {7, -3, 1}, c.name);
        ExpectNear(t->InverseTransformPoint(t->TransformPoint({0.5f, 0.25f, 0})), {0.5f, 0.25f, 0}, c.name);
        // One rotation can be written as more than one triple of angles, so the angle-by-angle
        // comparison is kept to parents turned about z alone, where angles simply subtract: under
        // a parent at 90, a world 45 is a local -45.
        if (c.parentEuler.x == 0 && c.parentEuler.y == 0) {
            t->SetEulerAngles({0, 0, 45});
            ExpectNear(t->eulerAngles(), {0, 0, 45}, c.name);
        }
        GameObject::Destroy(parent);
        backend.Step();
    }
}

namespace {
// The world matrix worked out from scratch, leaf first, as the hierarchy defines it.
Matrix4x4 FreshWorld(const Transform* t) {
    Matrix4x4 m = Matrix4x4::TRS(t->localPosition, t->localEulerAngles, t->localScale);
    for (const Transform* p = t->parent(); p != nullptr; p = p->parent()) {
        // The parent goes on the left, so a three-level chain is worked out as top * (mid * leaf).
        // Float products are not associative: grouping them as (top * mid) * leaf could change the
        // last bits and fail the bitwise comparison.
        m = Matrix4x4::TRS(p->localPosition, p->localEulerAngles, p->localScale) * m;
    }
    return m;
}

// Compares bit patterns because float equality is too loose here, taking 0.0 and -0.0 as equal,
// and also too strict, as a NaN differs from itself.
void ExpectSameBits(const Matrix4x4& a, const Matrix4x4& b, const char* what) {
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(a.m[i][j]), std::bit_cast<std::uint32_t>(b.m[i][j]))
                << what << " [" << i << "][" << j << "]";
        }
    }
}
}  // namespace

// World values are read again and again between changes; whatever is written to any local
// field up the chain, or however the chain is rebuilt, the next read sees it, bit for bit.
TEST(CoreTransform, WorldValuesFollowEveryChangeUpTheChain) {
    HeadlessBackend backend;
    GameObject* top = GameObject::Create("Top");
    GameObject* mid = GameObject::Create("Mid", top);
    GameObject* leaf = GameObject::Create("Leaf", mid);
    GameObject* other = GameObject::Create("Other");
    other->transform()->localPosition = {-4, 9, 0};
    other->transform()->localScale = {3, 3, 1};
    Transform* t = leaf->transform();
    t->localPosition = {1.25f, -0.5f, 0};
    // 0.7 has no exact float form, so products along the chain round, and a different order of
    // working them out can show up in the bits.
    mid->transform()->localScale = {0.7f, 0.7f, 1};

    struct Change {
        const char* what;
        // The lambdas capture nothing, so they convert to plain function pointers. All take the
        // same four transforms and leave unnamed those they don't use.
        void (*apply)(Transform* top, Transform* mid, Transform* leaf, Transform* other);
    };
    // The rows build on one another, with no reset between them. "zero made negative" writes -0.0f
    // over the 0 left by "top moved", a change that a float comparison of old and new values would
    // miss.
    const Change changes[] = {
        {"top moved", [](Transform* a, Transform*, Transform*, Transform*) { a->localPosition = {3, 1, 0}; }},
        {"top turned", [](Transform* a, Transform*, Transform*, Transform*) { a->localEulerAngles = {0, 0, 33}; }},
        {"mid scaled", [](Transform*, Transform* b, Transform*, Transform*) { b->localScale = {2, 0.5f, 1}; }},
        {"mid turned about x", [](Transform*, Transform* b, Transform*, Transform*) { b->localEulerAngles = {20, 0, 0}; }},
        {"leaf moved", [](Transform*, Transform*, Transform* c, Transform*) { c->Translate({0.1f, 0.2f, 0}); }},
        {"zero made negative", [](Transform* a, Transform*, Transform*, Transform*) { a->localPosition.z = -0.0f; }},
        {"mid put under another root", [](Transform*, Transform* b, Transform*, Transform* o) { b->SetParent(o, false); }},
        {"mid made a root", [](Transform*, Transform* b, Transform*, Transform*) { b->SetParent(nullptr, false); }},
        {"leaf put on top", [](Transform* a, Transform*, Transform* c, Transform*) { c->SetParent(a, false); }},
    };
    EXPECT_NE(t->worldStamp(), mid->transform()->worldStamp()) << "no two transforms share a stamp";
    for (const Change& c : changes) {
        (void)t->position();  // a read before the change keeps what it worked out
        (void)t->worldToLocalMatrix();
        const Matrix4x4 before = t->localToWorldMatrix();
        const std::uint64_t stamp = t->worldStamp();
        EXPECT_EQ(t->worldStamp(), stamp) << c.what << ": read again without a change";
        c.apply(top->transform(), mid->transform(), t, other->transform());
        const Matrix4x4 after = t->localToWorldMatrix();
        // The demand runs one way: different matrix bits need a new stamp, but a change that
        // leaves the bits alike may keep or renew it.
        if (std::memcmp(&before, &after, sizeof(Matrix4x4)) != 0) {
            EXPECT_NE(t->worldStamp(), stamp) << c.what << ": another matrix, another stamp";
        }
        ExpectSameBits(t->localToWorldMatrix(), FreshWorld(t), c.what);
        ExpectSameBits(t->worldToLocalMatrix(), FreshWorld(t).inverse(), c.what);
        const Vector3 p = t->position();
        // The expected position is the parent's world matrix applied to the local position, not
        // the last column of the leaf's own matrix, since the two routes may round differently.
        const Vector3 fresh = t->parent() ? FreshWorld(t->parent()).MultiplyPoint(t->localPosition) : t->localPosition;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(p.x), std::bit_cast<std::uint32_t>(fresh.x)) << c.what;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(p.y), std::bit_cast<std::uint32_t>(fresh.y)) << c.what;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(p.z), std::bit_cast<std::uint32_t>(fresh.z)) << c.what;
    }
}
