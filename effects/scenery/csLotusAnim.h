// A drifting lotus: sways left and right by a random distance, pausing between sways;
// shown again, it starts over where it was placed.
#pragma once
#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class csLotusAnim : public engine::Component {
public:
    float delay = 2.0f;
    float minMoveRange = 5.0f;
    float maxMoveRange = 15.0f;
    float minTime = 1.0f;
    float maxTime = 2.0f;
    engine::Vector3 defaultLocalPosition;

protected:
    void Awake() override { defaultLocalPosition = transform()->localPosition; }
    void OnEnable() override;

private:
    engine::Co Co_Sway();
    engine::CoHandle myRoutine;
};
