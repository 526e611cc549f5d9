// Turns its object about the z axis by Speed degrees per second, every frame (spinners of
// creators, rainbow pieces and magic-colour cells).
#pragma once
#include "platform/core/Component.h"

class Rotate : public engine::Component {
public:
    float Speed = 0.0f;

protected:
    void Update() override;
};
