/*
 * Starts loops on the first frame and at each enable; OnDisable clears m_IsPlay so that the next
 * enable can start a run.
 */
#include "effects/objanim/WorldObjectAnimation.h"

void WorldObjectAnimation::Start() {
    SetUp();
    m_SetUpDone = true;
    if (IsLoop) Actor();
}

void WorldObjectAnimation::OnEnable() {
    if (IsLoop) Actor();
}

void WorldObjectAnimation::OnDisable() { m_IsPlay = false; }
