// Transform: where a GameObject sits. Local position, Euler rotation (degrees; 2D uses z)
// and scale relative to the parent; world values are derived from the parent chain. It
// also holds the hierarchy: the parent and the ordered children.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {

class GameObject;

class Transform final : public Object {
public:
    Vector3 localPosition;
    Vector3 localEulerAngles;
    Vector3 localScale = Vector3::one();

    GameObject* gameObject() const { return m_GameObject; }

    // World values.
    Vector3 position() const;
    void SetPosition(const Vector3& world);
    // Moves by delta in world space and gives the new world position: the values of
    // SetPosition(position() + delta) and then position(), with the parent's chain checked once.
    Vector3 MoveInWorld(const Vector3& delta);
    // World rotation as Euler angles in [0, 360).
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& world);
    // Product of the scales along the parent chain (exact without rotated non-uniform scale).
    Vector3 lossyScale() const;
    Matrix4x4 localToWorldMatrix() const;
    // A number for the world matrix as it stands: while it reads the same on this
    // transform, localToWorldMatrix() gives the same matrix bit for bit. No two transforms
    // share a number, so a caller can keep one to tell that a matrix it used still holds.
    std::uint64_t worldStamp() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const;  // rotation only

    void Translate(const Vector3& delta) { localPosition += delta; }
    void Rotate(const Vector3& eulerDelta) { localEulerAngles += eulerDelta; }

    // Hierarchy. SetParent(nullptr) makes the object a root. With worldPositionStays the
    // world position, rotation and scale are kept; otherwise the local values are.
    // A parent inside the object's own subtree is refused (error logged).
    Transform* parent() const { return m_Parent; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(m_Children.size()); }
    Transform* GetChild(int index) const;  // null when out of range
    const std::vector<Transform*>& children() const { return m_Children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name, or a descendant by a path of child names "a/b/c" (active or
    // not); null when there is none.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too

private:
    friend class GameObject;
    friend class World;
    explicit Transform(GameObject* owner) : m_GameObject(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    // The world matrix as last worked out and the local values it came from, this
    // transform's first and then each parent's up to the root. The matrix is a function of
    // those values alone, so it holds while the chain still has them bit for bit; the local
    // fields are written directly, so every read compares them instead of trusting a flag.
    struct Local {
        Vector3 position;
        Vector3 euler;
        Vector3 scale;
    };
    // A matrix by columns, for moving points: each row of the product is worked out with
    // the same products and sums, in the same order, as Matrix4x4::MultiplyPoint, but the
    // rows side by side.
    struct Columns {
        alignas(16) float c[4][4];
        void Set(const Matrix4x4& m) {
            for (int i = 0; i < 4; ++i) {
                for (int j = 0; j < 4; ++j) c[j][i] = m.m[i][j];
            }
        }
        Vector3 MultiplyPoint(const Vector3& p) const {
            float r[4];
            for (int i = 0; i < 4; ++i) r[i] = c[0][i] * p.x + c[1][i] * p.y + c[2][i] * p.z + c[3][i];
            return {r[0], r[1], r[2]};
        }
    };
    struct WorldCache {
        std::vector<Local> chain;
        Matrix4x4 world;
        Matrix4x4 inverse;
        Columns worldColumns;
        Columns inverseColumns;
        std::uint64_t stamp = 0;  // unique to this build of `world`
        bool valid = false;
        bool hasInverse = false;
    };
    const WorldCache& CachedWorld() const;
    [[gnu::noinline]] const WorldCache& RebuildWorld() const;
    const WorldCache& CachedWithInverse() const;

    GameObject* m_GameObject;
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    mutable std::unique_ptr<WorldCache> m_WorldCache;
};

}  // namespace engine
