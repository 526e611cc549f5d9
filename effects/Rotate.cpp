/*
 * Adds Speed times the frame time to the local z angle, so the default 60 adds 30 degrees over 0.5
 * s at any frame rate.
 */
#include "effects/Rotate.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void Rotate::Update() { transform()->localEulerAngles.z += Speed * engine::Time::deltaTime(); }
