/*
 * Copies position alone, so rotation and scale stay the object's own.
 */
#include "effects/Follow.h"

void Follow::LateUpdate() {
    if (FollowObj) transform()->SetPosition(FollowObj->transform()->position());
}
