// Keeps an effect at a target's position plus an offset, every frame, while the target is
// on screen (world Y below 20; a target parked above that leaves the effect where it was).
#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class FollowEffect : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_Target;
    engine::Vector3 m_Offset;

    void Init(engine::GameObject* target, engine::Vector3 offset);

protected:
    void Update() override;
};
