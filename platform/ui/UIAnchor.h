// UIAnchor: pins its object (and so the group below it) to a side or corner of the screen
// of the camera that draws it, plus a relative offset (fractions of the screen's width and
// height: (0, -0.02) is 2 % of the height below a top edge) and an offset in virtual
// pixels. The place is refreshed in the UI's layout pass every frame (UISystem.h), or once
// when runOnlyOnce is set; z is left as it is.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {

class Camera;
class UIRoot;

enum class UIAnchorSide { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };

class UIAnchor : public Component {
public:
    UIAnchorSide side = UIAnchorSide::Center;
    Vector2 relativeOffset;
    Vector2 pixelOffset;
    bool runOnlyOnce = false;
    // The camera to pin to; without one, the camera that draws the object's layer.
    Ref<Camera> uiCamera;

    void Reposition();
    static std::vector<UIAnchor*> all();
    // The same list without a copy, for a pass that enables and disables nothing.
    static const std::vector<UIAnchor*>& enabledView();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The root above the object (UIRoot::Of), asked every frame: kept with the objects
    // walked to find it and their components' versions, from the object up to the one
    // that holds the root (or to the top, without one). The same objects holding the same
    // components give the same root.
    UIRoot* Root();
    [[gnu::noinline]] UIRoot* FindRoot();
    struct RootStep {
        std::uint64_t object;
        std::uint32_t components;
    };
    std::vector<RootStep> m_RootPath;
    UIRoot* m_Root = nullptr;
    bool m_HasRoot = false;

    bool m_Done = false;
    // The last placement under a parent: the parent's world matrix (Transform::worldStamp),
    // the place asked and the local position that gave. Asked again with the same three
    // (bit for bit), the answer is the same, so the inverse is not worked out again.
    bool m_Placed = false;
    std::uint64_t m_PlacedStamp = 0;
    float m_PlacedX = 0.0f;
    float m_PlacedY = 0.0f;
    Vector3 m_PlacedLocal;
};

}  // namespace engine
