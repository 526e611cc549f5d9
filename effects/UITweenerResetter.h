// Puts a UI object's widget tweens back to their beginning when the object is hidden, and
// the object back where it was created (usingDefault), so a popup part animates the same
// way each time it is shown. Play replays its tweens forward, from the beginning when asked.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/UITweener.h"

class UITweenerResetter : public engine::Component {
public:
    bool usingDefault = true;
    engine::Vector3 defaultPosition;
    engine::Vector3 defaultScale = engine::Vector3::one();
    engine::Vector3 defaultRotation;
    std::vector<engine::Ref<engine::UITweener>> Tweeners;

    void Play(bool withReset);

protected:
    void Awake() override;
    void OnDisable() override;
};
