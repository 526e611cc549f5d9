#include "effects/EffectComponents.h"

#include "effects/Follow.h"
#include "effects/GridResizer.h"
#include "effects/PlaceholderComponents.h"
#include "effects/Rotate.h"
#include "effects/ScaleAni.h"
#include "effects/Shake.h"
#include "effects/UITweenerResetter.h"
#include "effects/spriteAlpha.h"
#include "platform/layout/UIComponents.h"

void RegisterEffectComponents() {
    using engine::UIComponents;
    UIComponents::Register<Rotate>("Rotate");
    UIComponents::Register<ScaleAni>("ScaleAni");
    UIComponents::Register<Shake>("Shake");
    UIComponents::Register<Follow>("Follow");
    UIComponents::Register<UITweenerResetter>("UITweenerResetter");
    UIComponents::Register<spriteAlpha>("spriteAlpha");
    UIComponents::Register<GridResizer>("GridResizer");
    UIComponents::Register<VibAni>("VibAni");
    UIComponents::Register<ColliderFix>("ColliderFix");
}
