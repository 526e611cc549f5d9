/*
 * Keeps the list of enabled cameras and the chosen main one, and converts points between world,
 * screen and viewport. Cameras join the list in OnEnable and leave it in OnDisable; main,
 * allCameras and TopFor choose from it. The conversions all rest on pixelRect and pixelsPerUnit,
 * worked out anew on each call, so a change of screen size or orthographicSize shows at once.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/core/Backend.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Transform.h"
#include "platform/render/EnabledList.h"
#include "platform/render/RenderSystem.h"

namespace engine {

namespace {

EnabledList<Camera>& Enabled() {
    static EnabledList<Camera> list;
    return list;
}

Ref<Camera>& MainSlot() {
    static Ref<Camera> main;
    return main;
}

const int kCameraReset = StaticResets::Register("Camera", [] { MainSlot() = nullptr; });

}  // namespace

void Camera::OnEnable() {
    RenderSystem::Install();
    Enabled().Add(this);
}

void Camera::OnDisable() { Enabled().Remove(this); }

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out = Enabled().InCreationOrder();
    // A stable sort keeps creation order among equals: A, B, C with depths 1, 0, 1 come out as B,
    // A, C.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* Camera::TopFor(int layer) {
    // Without a sorted copy: the UI asks this for every root each frame.
    Camera* best = nullptr;
    for (Camera* cam : Enabled().View()) {
        // The negated test lets a later camera of equal depth replace the one found: depths 1, 3,
        // 3 end with the third.
        if (cam->SeesLayer(layer) && (best == nullptr || !(cam->depth < best->depth))) best = cam;
    }
    return best;
}

Camera* Camera::main() {
    Camera* set = MainSlot().get();
    // A set camera that is inactive is passed over but stays in the slot, so it is returned again
    // once it is active.
    if (set && set->isActiveAndEnabled()) return set;
    auto all = allCameras();
    return all.empty() ? nullptr : all.front();
}

void Camera::SetMain(Camera* camera) {
    (void)kCameraReset;
    MainSlot() = camera;
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

float Camera::pixelsPerUnit() const {
    // The floor keeps a zero or negative size from dividing by zero. With the defaults, 1280 / (2
    // * 6.4) = 100.
    float size = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
    return pixelRect().height / (2.0f * size);
}

// The eye lands on the viewport's centre: at 100 pixels per unit on a 720 wide view, a point 1
// unit to its right gets x = 360 + 100 = 460.
Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 eye = transform()->position();
    Rect r = pixelRect();
    float ppu = pixelsPerUnit();
    return {r.x + r.width * 0.5f + (world.x - eye.x) * ppu, r.y + r.height * 0.5f + (world.y - eye.y) * ppu,
            world.z - eye.z};
}

// Undoes WorldToScreenPoint step by step, so the two must change together: x = 460 gives (460 -
// 360) / 100 = 1 unit right of the eye.
Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    Vector3 eye = transform()->position();
    Rect r = pixelRect();
    float ppu = pixelsPerUnit();
    return {eye.x + (screen.x - r.x - r.width * 0.5f) / ppu, eye.y + (screen.y - r.y - r.height * 0.5f) / ppu,
            eye.z + screen.z};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    Rect r = pixelRect();
    // A viewport without width or height gives 0 on that axis instead of dividing by zero.
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0.0f, r.height > 0 ? (screen.y - r.y) / r.height : 0.0f,
            screen.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    Rect r = pixelRect();
    return ScreenToWorldPoint({r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z});
}

Rect Camera::worldRect() const {
    Vector3 eye = transform()->position();
    // Half sizes: 6.4 with an aspect of 720 / 1280 = 0.5625 gives hw = 3.6, so the rectangle is
    // 7.2 x 12.8.
    float hh = orthographicSize, hw = orthographicSize * aspect();
    return Rect(eye.x - hw, eye.y - hh, 2 * hw, 2 * hh);
}

}  // namespace engine
