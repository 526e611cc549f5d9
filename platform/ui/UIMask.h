// The tutorial's overlay: UIMaskOverlay covers its rectangle with its colour (a dim) except
// for the see-through windows cut into it by the UIMaskWindow objects below it. A window
// is a rectangle of `size` virtual pixels whose bottom-left corner sits on its object's
// position; it cuts once built (Build, after placing and sizing it) and while active.
// Windows may overlap; each point of the overlay is either dimmed or clear.
//
//   auto* overlay = root->AddComponent<engine::UIMaskOverlay>();   // plus a collider and a
//   overlay->SetColor({0, 0, 0, 0.7f});                            // UIBlocker to stop touches
//   auto* window = engine::GameObject::Create("Mask", root)->AddComponent<engine::UIMaskWindow>();
//   window->size = {70.3f, 70.3f};
//   window->Build();
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/UIWidget.h"

namespace engine {

class UIMaskWindow : public Component {
public:
    Vector2 size = Vector2(100.0f, 100.0f);

    void Build() { m_Built = true; }
    bool built() const { return m_Built; }
    // The window's corners in world space: bottom-left and top-right.
    void GetWorldRect(Vector3& min, Vector3& max) const;

private:
    bool m_Built = false;
};

class UIMaskOverlay : public UIWidget {
public:
    // The windows that cut the overlay now, in the overlay's own space.
    std::vector<Rect> Windows() const;
    void OnDraw(UIDrawContext& ctx) const override;

private:
    mutable std::vector<UIVertex> m_Verts;
};

}  // namespace engine
