/*
 * Computes the scale that makes a root's virtual pixels fill its camera's screen, and places the
 * root at the camera. UpdateScale looks the camera up once and goes through UnitScaleFor,
 * ActiveHeightFor and AspectFor; the public getters use the same chain, so they agree with the
 * applied scale.
 */
#include "platform/ui/UIRoot.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/EnabledList.h"
#include "platform/ui/UISystem.h"

namespace engine {

namespace {
EnabledList<UIRoot>& Enabled() {
    // Never freed, so the list outlives roots that are disabled during static destruction at exit.
    static auto* list = new EnabledList<UIRoot>();
    return *list;
}
}  // namespace

Camera* UIRoot::camera() const { return UISystem::CameraFor(gameObject()); }

float UIRoot::AspectFor(const Camera* cam) const {
    float w = static_cast<float>(manualWidth), h = static_cast<float>(manualHeight);
    if (cam != nullptr) {
        const Rect r = cam->pixelRect();
        w = r.width;
        h = r.height;
    }
    // A height of zero counts as aspect 1 to avoid the division.
    return h > 0.0f ? w / h : 1.0f;
}

bool UIRoot::FitsAspect(float aspect) const {
    for (float a : fitHeightAspects) {
        if (std::fabs(aspect - a) <= aspectTolerance) return true;
    }
    return false;
}

bool UIRoot::FitsHeightFor(const Camera* cam) const { return FitsAspect(AspectFor(cam)); }

float UIRoot::ActiveHeightFor(const Camera* cam) const {
    if (adaptiveSize > 0.0f) return 2.0f / adaptiveSize;
    const float aspect = AspectFor(cam);
    if (FitsAspect(aspect)) return static_cast<float>(manualHeight);
    // Keeps manualWidth across the screen: 720 wide at aspect 0.45 gives a height of 1600.
    return aspect > 0.0f ? static_cast<float>(manualWidth) / aspect : static_cast<float>(manualHeight);
}

float UIRoot::UnitScaleFor(const Camera* cam) const {
    const float worldHeight = cam ? 2.0f * cam->orthographicSize : 12.8f;
    const float h = ActiveHeightFor(cam);
    // An orthographicSize of 6.4 is 12.8 world units high, so 1280 virtual pixels give 0.01.
    return h > 0.0f ? worldHeight / h : 0.01f;
}

bool UIRoot::fitsHeight() const { return FitsHeightFor(camera()); }
float UIRoot::activeHeight() const { return ActiveHeightFor(camera()); }
float UIRoot::activeWidth() const {
    const Camera* cam = camera();
    return ActiveHeightFor(cam) * AspectFor(cam);
}
float UIRoot::unitScale() const { return UnitScaleFor(camera()); }

void UIRoot::UpdateScale() {
    const Camera* cam = camera();
    Transform* t = transform();
    // The scale in the world, whatever the parent's (a root inside another root).
    const float s = UnitScaleFor(cam);
    const Transform* parent = t->parent();
    if (parent == nullptr) {
        // Without a parent, local and world values coincide, so they are set directly.
        t->localScale = Vector3(s, s, s);
        if (cam != nullptr) {
            const Vector3 eye = cam->transform()->position();
            t->localPosition = Vector3(eye.x, eye.y, t->localPosition.z);
        }
        return;
    }
    const Vector3 above = parent->lossyScale();
    // Dividing by the parent's scale leaves s in the world: s = 0.01 under 0.02 gives 0.5. An axis
    // of scale 0 takes s undivided.
    t->localScale = Vector3(above.x != 0.0f ? s / above.x : s, above.y != 0.0f ? s / above.y : s,
                            above.z != 0.0f ? s / above.z : s);
    if (cam != nullptr) {
        const Vector3 eye = cam->transform()->position();
        const Vector3 at = t->position();
        t->SetPosition(Vector3(eye.x, eye.y, at.z));
    }
}

UIRoot* UIRoot::Of(const GameObject* go) { return go ? go->GetComponentInParent<UIRoot>(true) : nullptr; }

void UIRoot::OnEnable() {
    UISystem::Install();
    Enabled().Add(this);
    UpdateScale();
}

void UIRoot::OnDisable() { Enabled().Remove(this); }

std::vector<UIRoot*> UIRoot::all() { return Enabled().InCreationOrder(); }
const std::vector<UIRoot*>& UIRoot::enabledView() { return Enabled().View(); }

}  // namespace engine
