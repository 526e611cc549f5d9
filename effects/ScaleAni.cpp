/*
 * Registers two methods under their names, each setting the same animator flag to a fixed value;
 * the animator is looked up on this object at every call, and without one the call does nothing.
 */
#include "effects/ScaleAni.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

namespace {
const bool kScaleAniMethods = engine::Methods::Register("ScaleAnichk", &ScaleAni::ScaleAnichk) &&
                              engine::Methods::Register("Scaleidlechk", &ScaleAni::Scaleidlechk);
}  // namespace

void ScaleAni::ScaleAnichk() {
    if (auto* a = GetComponent<engine::Animator>()) a->SetBool("SCALE_CHK", true);
}

void ScaleAni::Scaleidlechk() {
    if (auto* a = GetComponent<engine::Animator>()) a->SetBool("SCALE_CHK", false);
}
