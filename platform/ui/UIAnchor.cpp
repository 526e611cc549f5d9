#include "platform/ui/UIAnchor.h"

#include <cstring>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/EnabledList.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"

namespace engine {

namespace {
EnabledList<UIAnchor>& Enabled() {
    static auto* list = new EnabledList<UIAnchor>();
    return *list;
}

template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

Vector2 SideFraction(UIAnchorSide side) {
    switch (side) {
        case UIAnchorSide::BottomLeft: return {0.0f, 0.0f};
        case UIAnchorSide::Left: return {0.0f, 0.5f};
        case UIAnchorSide::TopLeft: return {0.0f, 1.0f};
        case UIAnchorSide::Top: return {0.5f, 1.0f};
        case UIAnchorSide::TopRight: return {1.0f, 1.0f};
        case UIAnchorSide::Right: return {1.0f, 0.5f};
        case UIAnchorSide::BottomRight: return {1.0f, 0.0f};
        case UIAnchorSide::Bottom: return {0.5f, 0.0f};
        case UIAnchorSide::Center: return {0.5f, 0.5f};
    }
    return {0.5f, 0.5f};
}
}  // namespace

// The check that the kept root still holds is kept apart from the search, so the layout
// pass takes it in line and only a search pays for a full call.
inline UIRoot* UIAnchor::Root() {
    if (m_HasRoot) {
        const RootStep* step = m_RootPath.data();
        const RootStep* const end = step + m_RootPath.size();
        const GameObject* at = gameObject();
        for (; at != nullptr && step != end; at = at->parent(), ++step) {
            if (at->GetInstanceID() != step->object || at->componentsVersion() != step->components) break;
        }
        // Found: the objects above the one that holds it do not count. Not found: the
        // chain must still end where it did.
        if (step == end && (m_Root != nullptr || at == nullptr)) return m_Root;
    }
    return FindRoot();
}

UIRoot* UIAnchor::FindRoot() {
    m_RootPath.clear();
    m_Root = nullptr;
    for (const GameObject* at = gameObject(); at != nullptr; at = at->parent()) {
        m_RootPath.push_back({at->GetInstanceID(), at->componentsVersion()});
        if ((m_Root = at->GetComponent<UIRoot>()) != nullptr) break;
    }
    m_HasRoot = true;
    return m_Root;
}

void UIAnchor::Reposition() {
    if (runOnlyOnce && m_Done) return;
    const Camera* cam = uiCamera ? uiCamera.get() : UISystem::CameraFor(gameObject());
    if (cam == nullptr) return;
    const Rect r = UISystem::WorldRectOf(cam);
    const Vector2 f = SideFraction(side);
    const UIRoot* root = Root();
    const float unit = root ? root->transform()->lossyScale().x : 1.0f;
    const float x = r.xMin() + r.width * (f.x + relativeOffset.x) + pixelOffset.x * unit;
    const float y = r.yMin() + r.height * (f.y + relativeOffset.y) + pixelOffset.y * unit;
    m_Done = true;
    Transform* t = transform();
    const Transform* parent = t->parent();
    if (parent == nullptr) {
        const Vector3 placed(x, y, t->localPosition.z);
        if (!SameBits(placed, t->localPosition)) {
            t->localPosition = placed;
            UISystem::NoteAnchorMoved();
        }
        return;
    }
    // What position() and SetPosition() work out, with the parent's matrix built once. The
    // same parent matrix (by its stamp), local position and target place as last time give
    // the same answer, so the matrix is not even read.
    const std::uint64_t stamp = parent->worldStamp();
    if (m_Placed && stamp == m_PlacedStamp && SameBits(t->localPosition, m_PlacedLocal) && SameBits(x, m_PlacedX) &&
        SameBits(y, m_PlacedY)) {
        return;
    }
    const Matrix4x4 above = parent->localToWorldMatrix();
    const Vector3 world(x, y, above.MultiplyPoint(t->localPosition).z);
    t->localPosition = above.inverse().MultiplyPoint(world);
    UISystem::NoteAnchorMoved();
    m_Placed = true;
    m_PlacedStamp = stamp;
    m_PlacedX = x;
    m_PlacedY = y;
    m_PlacedLocal = t->localPosition;
}

void UIAnchor::OnEnable() {
    UISystem::Install();
    Enabled().Add(this);
    Reposition();
}

void UIAnchor::OnDisable() { Enabled().Remove(this); }

std::vector<UIAnchor*> UIAnchor::all() { return Enabled().InCreationOrder(); }
const std::vector<UIAnchor*>& UIAnchor::enabledView() { return Enabled().View(); }

}  // namespace engine
