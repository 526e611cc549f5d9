/*
 * Builds a fresh list of hits for each query, sorted per camera, and picks one from it. ColliderAt
 * takes the head of the list, or looks further down when the head is a blocker, and HitTest
 * reduces that collider to its object. Only the installed flag and the rank hook outlive a query,
 * and both are shared by the whole process.
 */
#include "platform/input/PointerRouter.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/InputEvents.h"
#include "platform/input/Collider2D.h"
#include "platform/render/Camera.h"

namespace engine {

namespace {

bool g_Installed = false;

// Created on first use and never destroyed, so the hook can still be called while other statics
// are being torn down at exit.
PointerRouter::RankHook& Hook() {
    static auto* hook = new PointerRouter::RankHook();
    return *hook;
}

struct Candidate {
    Collider2D* collider;
    Camera* camera;
    HitRank rank;
    float z;
    std::uint64_t id;
};

// True when a is above b in one camera's hit order.
bool Above(const Candidate& a, const Candidate& b) {
    if (a.rank.ui != b.rank.ui) return a.rank.ui;
    // Panel depth outweighs widget depth: panel 2, widget 1 is above panel 1, widget 50. World z
    // plays no part between two UI colliders.
    if (a.rank.ui) {
        if (a.rank.panelDepth != b.rank.panelDepth) return a.rank.panelDepth > b.rank.panelDepth;
        if (a.rank.widgetDepth != b.rank.widgetDepth) return a.rank.widgetDepth > b.rank.widgetDepth;
        return a.id > b.id;
    }
    if (a.z != b.z) return a.z < b.z;
    return a.id > b.id;
}

// Every collider under the point, camera by camera from the top, each camera's in hit order.
std::vector<Candidate> Candidates(const Vector2& screen) {
    std::vector<Candidate> out;
    std::vector<Camera*> cameras = Camera::allCameras();
    std::reverse(cameras.begin(), cameras.end());
    std::vector<Collider2D*> colliders = Collider2D::all();
    const PointerRouter::RankHook& hook = Hook();
    for (Camera* cam : cameras) {
        Rect vp = cam->pixelRect();
        if (screen.x < vp.xMin() || screen.x > vp.xMax() || screen.y < vp.yMin() || screen.y > vp.yMax()) continue;
        Vector3 world = cam->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0.0f));
        Vector2 p(world.x, world.y);
        const std::size_t first = out.size();
        for (Collider2D* c : colliders) {
            if (!c->isActiveAndEnabled() || !cam->SeesLayer(c->gameObject()->layer())) continue;
            if (!c->OverlapPoint(p)) continue;
            HitRank rank = hook ? hook(*c, p) : HitRank{};
            // Dropped before sorting, so a blocker clipped at this point blocks nothing.
            if (rank.clipped) continue;
            out.push_back({c, cam, rank, c->transform()->position().z, c->GetInstanceID()});
        }
        // Sorts only the hits this camera added. Sorting the whole list would let a near collider
        // of a lower camera overtake the hits of a camera above it.
        std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), Above);
    }
    return out;
}

}  // namespace

void PointerRouter::Install() {
    if (g_Installed) return;
    InputEvents::SetHitTest([](const Vector2& p) { return HitTest(p); });
    g_Installed = true;
}

// The rank hook stays set, so a later Install ranks as before.
void PointerRouter::Uninstall() {
    if (!g_Installed) return;
    InputEvents::SetHitTest({});
    g_Installed = false;
}

PointerRouter::RankHook PointerRouter::SetRankHook(RankHook hook) { return std::exchange(Hook(), std::move(hook)); }

Collider2D* PointerRouter::ColliderAt(const Vector2& screen, Camera** via) {
    std::vector<Candidate> all = Candidates(screen);
    const Candidate* hit = all.empty() ? nullptr : &all.front();
    if (hit != nullptr && hit->rank.blocker) {
        // Only an object raised in front of the blocker gets past it.
        const float blockerZ = hit->z;
        // Takes the first match in list order, not the smallest z overall: with a blocker at 0, a
        // hit at -1 in an upper camera wins over one at -5 in a lower camera. An equal z stays
        // blocked, and with no match the blocker itself remains the hit.
        for (const Candidate& c : all) {
            if (&c != hit && c.z < blockerZ) {
                hit = &c;
                break;
            }
        }
    }
    if (via) *via = hit ? hit->camera : nullptr;
    return hit ? hit->collider : nullptr;
}

GameObject* PointerRouter::HitTest(const Vector2& screen) {
    Collider2D* c = ColliderAt(screen);
    return c ? c->gameObject() : nullptr;
}

}  // namespace engine
