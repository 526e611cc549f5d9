// Plays a sprite-frame animation once at a position (the chameleon's burst) and goes back to
// the pool on the first frame at which the animation has switched itself off.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class SpriteAnimation;
}

class SprAnimManager : public engine::Component {
public:
    engine::Ref<engine::SpriteAnimation> spranim;

    void Play(engine::Vector3 pos);
    void Restore();

    static void RegisterTemplateType();

protected:
    void Awake() override;
    void Update() override;
};
