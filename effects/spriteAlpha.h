// A fade-in set up on a UI object's alpha tween: on the first frame the tween is made to
// run from -1 to 1 over 0.2 s, so the sprite stays clear for 0.1 s and then fades in.
// Playing the tween is left to whoever plays it.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/UITweens.h"

class spriteAlpha : public engine::Component {
public:
    engine::Ref<engine::TweenAlpha> ta;

protected:
    void Start() override;
};
