/*
 * A missing animator, an empty state name or an inactive parent plays nothing.
 */
#include "meta/map/WorldMapAnimSelecter.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

void WorldMapAnimSelecter::OnEnable() {
    if (anim && gameObject()->activeInHierarchy() && !animName.empty()) anim->Play(animName, -1, 0.0f);
}
