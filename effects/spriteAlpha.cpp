/*
 * Sets the range and duration of the object's alpha tween, if it has one.
 */
#include "effects/spriteAlpha.h"

#include "platform/core/GameObject.h"

void spriteAlpha::Start() {
    ta = GetComponent<engine::TweenAlpha>();
    if (!ta) return;
    ta->from = -1.0f;
    ta->to = 1.0f;
    ta->duration = 0.2f;
}
