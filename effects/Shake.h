// A short jitter when the object is shown (a warning icon, a locked button): for 1.2 s
// every frame jumps to a random offset of 1 to `power` units in x and y from the place it
// had when created, then it rests there. Moved while hidden, it is put back on showing.
// Its random draws are the effects' own, so a jitter never changes the board's draws.
#pragma once
#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Shake : public engine::Component {
public:
    engine::Vector3 obj_pos;
    float delta = 0.0f;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Co Co_Shake(float power);
};
