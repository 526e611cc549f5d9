/*
 * Picks the look, side and height once in Awake, then moves the group one small step a frame in
 * Co_Drift. nowpos counts the distance covered and OnEnable does not reset it, so a group hidden
 * halfway goes on from there when shown again.
 */
#include "meta/map/Cloud.h"

#include "platform/core/Random.h"
#include "platform/layout/UIComponents.h"

void Cloud::Awake() {
    if (cloudlist.empty()) {
        for (engine::Transform* c : transform()->children()) cloudlist.emplace_back(c->gameObject());
    }
    const int look = engine::Random::Range(0, 4);
    dir = engine::Random::Range(0, 2);
    nowpos = despos = 0.0f;
    for (auto& c : cloudlist) {
        if (c) c->SetActive(false);
    }
    // -1 marks an unused place: look 1 shows sprites 0 and 2.
    static constexpr int kLooks[4][3] = {{0, 1, 2}, {0, 2, -1}, {1, 2, -1}, {0, 1, -1}};
    for (int i : kLooks[look]) {
        if (i >= 0 && i < static_cast<int>(cloudlist.size()) && cloudlist[static_cast<std::size_t>(i)]) {
            cloudlist[static_cast<std::size_t>(i)]->SetActive(true);
        }
    }
    const float r = static_cast<float>(engine::Random::Range(200, 300));
    engine::Vector3 offset;
    if (dir == 1) {
        offset = engine::Vector3(0.0f, r, 0.0f);
        movegab = Step;
    } else {
        // This side starts 300 to the right and drifts left.
        offset = engine::Vector3(300.0f, r, 0.0f);
        movegab = -Step;
    }
    despos = DriftDistance;
    transform()->localPosition += offset;
    startpos = transform()->localPosition;
}

void Cloud::OnEnable() { StartCoroutine(Co_Drift()); }

engine::Co Cloud::Co_Drift() {
    while (despos > nowpos) {
        nowpos += Step;
        transform()->localPosition.x += movegab;
        co_await engine::NextFrame();
    }
}
