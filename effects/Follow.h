// Keeps its object on another object's world position every frame (after the frame's
// tweens and animations have moved it); without an object to follow it stays put.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class Follow : public engine::Component {
public:
    engine::Ref<engine::GameObject> FollowObj;

protected:
    void LateUpdate() override;
};
