// A plant's burst of particles, played by an animation event.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class csEffPlant : public engine::Component {
public:
    // The burst: its object is shown to play it.
    engine::Ref<engine::GameObject> ps_eff;
    void playEff();

protected:
    void Start() override;
};

