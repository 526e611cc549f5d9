// The effect components that layout files and effect templates may name, registered by
// the stage layer's start-up.
#pragma once

void RegisterEffectComponents();
