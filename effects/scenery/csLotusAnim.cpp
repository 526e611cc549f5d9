/*
 * Moves the lotus to one side and then the other in an endless coroutine, which OnEnable restarts
 * from the stored position.
 */
#include "effects/scenery/csLotusAnim.h"

#include "platform/core/Random.h"
#include "platform/tween/Tween.h"

void csLotusAnim::OnEnable() {
    StopCoroutine(myRoutine);
    transform()->localPosition = defaultLocalPosition;
    myRoutine = StartCoroutine(Co_Sway());
}

engine::Co csLotusAnim::Co_Sway() {
    // A tween left from an earlier showing would go on moving the lotus.
    engine::Tween::Kill(transform());
    while (gameObject()->activeInHierarchy()) {
        const float duration = engine::Random::Range(minTime, maxTime);
        const float distance = engine::Random::Range(minMoveRange, maxMoveRange);
        const float side = engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
        const float x = transform()->localPosition.x;
        engine::Tween::DOLocalMoveX(*transform(), x + distance * side, duration).SetEase(engine::Ease::InOutQuad);
        co_await engine::WaitForSeconds(duration);
        // x is still the round's start: from 0, with distance 10 and side 1, it goes to 10, then
        // to -10.
        engine::Tween::DOLocalMoveX(*transform(), x - distance * side, duration).SetEase(engine::Ease::InOutQuad);
        co_await engine::WaitForSeconds(duration + engine::Random::Range(delay * 0.5f, delay * 1.5f));
    }
}
