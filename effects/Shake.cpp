/*
 * Awake stores the local resting place, and OnEnable returns the object there and starts the
 * coroutine that moves it. Each offset is added to the stored place and not to the current one, so
 * offsets never add up.
 */
#include "effects/Shake.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/fx/EffectRandom.h"

namespace {
constexpr float kShakeTime = 1.2f;
}  // namespace

void Shake::Awake() { obj_pos = transform()->localPosition; }

void Shake::OnEnable() {
    transform()->localPosition = obj_pos;
    StartCoroutine(Co_Shake(2.0f));
}

engine::Co Shake::Co_Shake(float power) {
    delta = 0.0f;
    for (;;) {
        delta += engine::Time::deltaTime();
        if (delta > kShakeTime) {
            transform()->localPosition = obj_pos;
            co_return;
        }
        // Size and sign are drawn separately, which keeps the object off its resting place: a
        // power of 2 gives offsets between 1 and 2 or between -2 and -1 on each axis.
        float x = engine::EffectRandom::Range(1.0f, power);
        float y = engine::EffectRandom::Range(1.0f, power);
        if (engine::EffectRandom::Range(0, 2) == 1) x = -x;
        if (engine::EffectRandom::Range(0, 2) == 1) y = -y;
        transform()->localPosition = obj_pos + engine::Vector3(x, y, 0.0f);
        co_await engine::NextFrame();
    }
}
