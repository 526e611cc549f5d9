// Turns its object about the z axis by Speed degrees per second, every frame (spinners of
// creators, rainbow pieces and magic-colour cells); a negative speed turns the other way,
// 0 stops it. The rainbow piece sets the speeds of its two layers.
#pragma once
#include "platform/core/Component.h"

class Rotate : public engine::Component {
public:
    float Speed = 60.0f;

protected:
    void Update() override;
};
