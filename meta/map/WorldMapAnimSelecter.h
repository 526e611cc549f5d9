// Plays a chosen animator state from its start each time its object is shown.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Animator;
}

class WorldMapAnimSelecter : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
    std::string animName;

protected:
    void OnEnable() override;
};
