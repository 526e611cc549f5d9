// Switches the pulse of an animated object on and off: sets the animator's "SCALE_CHK"
// parameter, from animation events or buttons by name ("ScaleAnichk", "Scaleidlechk").
#pragma once
#include "platform/core/Component.h"

class ScaleAni : public engine::Component {
public:
    void ScaleAnichk();
    void Scaleidlechk();
};
