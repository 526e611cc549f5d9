#include "platform/ui/UIAnchor.h"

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

void UIAnchor::Reposition() {
    if (runOnlyOnce && m_Done) return;
    const Camera* cam = uiCamera ? uiCamera.get() : UISystem::CameraFor(gameObject());
    if (cam == nullptr) return;
    const Rect r = cam->worldRect();
    const Vector2 f = SideFraction(side);
    const UIRoot* root = UIRoot::Of(gameObject());
    const float unit = root ? root->transform()->lossyScale().x : 1.0f;
    const Vector3 at = transform()->position();
    transform()->SetPosition(Vector3(r.xMin() + r.width * (f.x + relativeOffset.x) + pixelOffset.x * unit,
                                     r.yMin() + r.height * (f.y + relativeOffset.y) + pixelOffset.y * unit, at.z));
    m_Done = true;
}

void UIAnchor::OnEnable() {
    UISystem::Install();
    Enabled().Add(this);
    Reposition();
}

void UIAnchor::OnDisable() { Enabled().Remove(this); }

std::vector<UIAnchor*> UIAnchor::all() { return Enabled().InCreationOrder(); }

}  // namespace engine
