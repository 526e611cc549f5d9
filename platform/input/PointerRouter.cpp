#include "platform/input/PointerRouter.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/InputEvents.h"
#include "platform/input/Collider2D.h"
#include "platform/render/Camera.h"

namespace engine {

namespace {
bool g_Installed = false;
}

void PointerRouter::Install() {
    if (g_Installed) return;
    InputEvents::SetHitTest([](const Vector2& p) { return HitTest(p); });
    g_Installed = true;
}

void PointerRouter::Uninstall() {
    if (!g_Installed) return;
    InputEvents::SetHitTest({});
    g_Installed = false;
}

Collider2D* PointerRouter::ColliderAt(const Vector2& screen, Camera** via) {
    std::vector<Camera*> cameras = Camera::allCameras();
    std::reverse(cameras.begin(), cameras.end());
    std::vector<Collider2D*> colliders = Collider2D::all();
    for (Camera* cam : cameras) {
        Rect vp = cam->pixelRect();
        if (screen.x < vp.xMin() || screen.x > vp.xMax() || screen.y < vp.yMin() || screen.y > vp.yMax()) continue;
        Vector3 world = cam->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0.0f));
        Vector2 p(world.x, world.y);
        Collider2D* best = nullptr;
        float bestZ = 0.0f;
        for (Collider2D* c : colliders) {
            if (!c->isActiveAndEnabled() || !cam->SeesLayer(c->gameObject()->layer())) continue;
            if (!c->OverlapPoint(p)) continue;
            float z = c->transform()->position().z;
            // Creation order ascending: a later one at the same z wins.
            if (!best || z <= bestZ) {
                best = c;
                bestZ = z;
            }
        }
        if (best) {
            if (via) *via = cam;
            return best;
        }
    }
    if (via) *via = nullptr;
    return nullptr;
}

GameObject* PointerRouter::HitTest(const Vector2& screen) {
    Collider2D* c = ColliderAt(screen);
    return c ? c->gameObject() : nullptr;
}

}  // namespace engine
