// The effect components that layout files and effect templates may name: the small
// animation components, the pool-return components, the particle helpers of the UI, and the
// effect players of the templates. Registered once by the effect service when it is made.
#pragma once

void RegisterEffectComponents();
