/*
 * Carries a clip from one play time to another: the pose is set first, then the passed events fire
 * one by one. After each event the player is asked whether it still plays this clip, and the rest
 * are dropped if not. The caller must keep the clip alive during the call, as the collected events
 * point into it.
 */
#include "platform/anim/ClipPlayback.h"

#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"

namespace engine {

bool StepClip(const AnimationClip& clip, bool loop, float from, float to, bool includeStart, Component& player,
              const std::function<bool()>& stillCurrent) {
    GameObject* go = player.gameObject();
    const float len = clip.length;
    // For a 0.4 second loop, to = 1.0 is two full passes and 0.2 into the third.
    const float t = loop && len > 0.0f ? to - std::floor(to / len) * len : std::min(to, len);
    clip.Sample(go, t);
    // The pose itself may hide the player through an active curve.
    if (!player.isActiveAndEnabled()) return false;
    std::vector<const ClipEvent*> due;
    auto fire = [&]() {
        for (const ClipEvent* e : due) {
            AnimationClip::Fire(go, *e);
            if (!player.isActiveAndEnabled() || !stillCurrent()) return false;
        }
        due.clear();
        return true;
    };
    if (!clip.events.empty()) {
        if (!loop || len <= 0.0f) {
            const float a = std::min(from, len), b = std::min(to, len);
            // Once a clip is past its end both times clamp to len, so the end's events do not
            // repeat. The second case lets a clip of length 0 fire its time-0 events on entry.
            if (b > a || (includeStart && b >= a)) clip.EventsBetween(a, b, includeStart, due);
            if (!fire()) return false;
        } else {
            // Pass by pass; every pass after the first fires its time-0 events too.
            double pass = std::floor(static_cast<double>(from) / len);
            float a = from;
            // Limits a very long step over a very short loop to 64 passes of events.
            for (int guard = 0; guard < 64; ++guard) {
                const float passStart = static_cast<float>(pass * len);
                const float end = std::min(to, static_cast<float>((pass + 1.0) * len));
                // A step from 0.3 to 0.5 in a 0.4 second loop collects (0.3, 0.4] and then [0,
                // 0.1].
                clip.EventsBetween(a - passStart, end - passStart, guard == 0 ? includeStart : true, due);
                if (!fire()) return false;
                if (end >= to) break;
                pass += 1.0;
                a = static_cast<float>(pass * len);
            }
        }
    }
    return player.isActiveAndEnabled() && stillCurrent();
}

}  // namespace engine
