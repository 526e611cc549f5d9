// Plays one clip when its object is enabled (a popup's or an effect's own sound), after
// Delay seconds when Delay is above zero; ignoreAutoEvent leaves it to Play.
#pragma once
#include <string>

#include "platform/core/Component.h"

class SoundPlayer : public engine::Component {
public:
    bool ignoreAutoEvent = false;
    std::string ClipName;
    float Volume = 1.0f;
    float Delay = 0.0f;

    void Play();
    static void RegisterMethods();

protected:
    void OnEnable() override;
};
