// The food-truck port's drag cursor: a picture that follows the pointer (held inside the
// middle of the screen: 15 % to 85 % of its width, 20 % to 73 % of its height) while it
// carries a truck. Releasing it over no truck drops the carried truck at the cursor and
// hides the cursor; a press on the port's background hides it too (Clear).
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "storage/TableRows.h"

namespace engine {
class Camera;
class UISprite;
}  // namespace engine

class CursorManager : public engine::Component {
public:
    static constexpr engine::InstanceRef<CursorManager> instance{};
    static constexpr float MinX = 0.15f, MaxX = 0.85f, MinY = 0.20f, MaxY = 0.73f;

    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<engine::UISprite> mSprite;
    FoodTruckinfo m_Item;
    int m_truckindex = -1;

    // Shows the cursor with that picture (empty: hides it) and moves it to the pointer.
    static void Set(const std::string& spriteName);
    void Clear() { Set(""); }
    // The cursor's viewport point for a pointer at screen point p on a w x h screen.
    static engine::Vector2 ViewportPoint(engine::Vector2 p, float w, float h);
    // The cursor let go: over no truck the carried truck lands at the cursor.
    void CursorReleas();
    void OnDrop();
    bool SpriteShown() const;
    // The overlap of another trigger area (a truck's: its index, else -1) and its end.
    void OverlapTruck(int truckIndex);
    void OverlapEnded() { m_truckindex = -1; }

    static void RegisterTypes();

protected:
    void Awake() override { instance = this; }
    void OnEnable() override;
    void Update() override { FollowPointer(); }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    void FollowPointer();
    bool m_Started = false;
};
