// Camera: an orthographic view of the world onto the screen.
//
// The camera looks along +z from its object's world position: a point nearer the camera has
// a smaller z. orthographicSize is half the view's height in world units; the width follows
// the viewport's aspect. The default, 6.4, shows 12.8 x 7.2 units on the 720 x 1280 screen:
// 100 pixels per unit. The camera's rotation is not applied (the game is flat 2D).
//
// Screen points are engine screen pixels (origin bottom-left, y up, as pointer positions);
// a screen point's z is the distance from the camera along its view axis, as in
// ScreenToWorldPoint(Vector3(x, y, 10)) giving a point 10 units in front of the camera.
//
// Cameras draw in increasing depth; each draws the renderers whose object layer is in its
// culling mask. Pointer routing asks cameras in decreasing depth, so a UI camera drawn over
// the world is also the first to receive touches.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Backend.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

enum class CameraClearFlags { SolidColor = 0, Nothing = 1 };

class Camera : public Component {
public:
    float orthographicSize = 6.4f;
    float depth = 0.0f;
    std::uint32_t cullingMask = 0xFFFFFFFFu;  // bit n: objects on layer n
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = Color::FromBytes(49, 77, 121);
    Rect rect = Rect(0.0f, 0.0f, 1.0f, 1.0f);  // viewport, as fractions of the screen

    // The camera that game code means by "the camera": the one set with SetMain, else the
    // enabled camera of lowest depth. Null when there is none.
    static Camera* main();
    static void SetMain(Camera* camera);
    // Enabled cameras on active objects, by increasing depth (then creation order).
    static std::vector<Camera*> allCameras();
    // The enabled camera of highest depth (the last created of equals) that sees the layer:
    // the one drawn last over it. Null when none does.
    static Camera* TopFor(int layer);

    // Viewport in screen pixels (in line: the UI's roots ask every frame).
    Rect pixelRect() const {
        const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
        return Rect(rect.x * w, rect.y * h, rect.width * w, rect.height * h);
    }
    float pixelWidth() const { return pixelRect().width; }
    float pixelHeight() const { return pixelRect().height; }
    float aspect() const;
    // Screen pixels per world unit.
    float pixelsPerUnit() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // Viewport points run from (0, 0) at the bottom-left to (1, 1) at the top-right.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    // The world rectangle the camera shows (in the z plane of the camera's view).
    Rect worldRect() const;
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
