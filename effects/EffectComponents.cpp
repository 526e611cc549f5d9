/*
 * Makes the effect components known to the layout system by name, so that data files can ask for
 * them. Simple components are registered here directly, while the players with a template type of
 * their own register themselves through RegisterTemplateType. Both must have happened before a
 * file that names such a component is instantiated.
 */
#include "effects/EffectComponents.h"

#include "effects/Anim_Text.h"
#include "effects/AxeEffect.h"
#include "effects/BaseRestore.h"
#include "effects/Follow.h"
#include "effects/FollowEffect.h"
#include "effects/GridResizer.h"
#include "effects/LineEffect.h"
#include "effects/ParticleManager.h"
#include "effects/ParticleMove.h"
#include "effects/ParticleOnPanel.h"
#include "effects/PlaceholderComponents.h"
#include "effects/RainbowEffect.h"
#include "effects/Rotate.h"
#include "effects/ScaleAni.h"
#include "effects/Shake.h"
#include "effects/SignEffect.h"
#include "effects/SprAnimManager.h"
#include "effects/UIParticleWidget.h"
#include "effects/UITweenerResetter.h"
#include "effects/spriteAlpha.h"
#include "platform/layout/UIComponents.h"

void RegisterEffectComponents() {
    // The initialiser of a function-local static runs once, so repeated calls register nothing
    // again; the returned true merely gives the static a value.
    static const bool registered = [] {
        using engine::UIComponents;
        // The string is the key that data files use and is independent of the class name: changing
        // it breaks the files that name it, while renaming the class does not.
        UIComponents::Register<Rotate>("Rotate");
        UIComponents::Register<ScaleAni>("ScaleAni");
        UIComponents::Register<Shake>("Shake");
        UIComponents::Register<Follow>("Follow");
        UIComponents::Register<UITweenerResetter>("UITweenerResetter");
        UIComponents::Register<spriteAlpha>("spriteAlpha");
        UIComponents::Register<GridResizer>("GridResizer");
        UIComponents::Register<VibAni>("VibAni");
        UIComponents::Register<ColliderFix>("ColliderFix");
        UIComponents::Register<EffectRestore>("EffectRestore");
        UIComponents::Register<AnimatorRestore>("AnimatorRestore");
        UIComponents::Register<Anim_Text>("Anim_Text");
        UIComponents::Register<AxeEffect>("AxeEffect");
        UIComponents::Register<ParticleOnPanel>("ParticleOnPanel");
        UIComponents::Register<UIParticleWidget>("UIParticleWidget");
        UIComponents::Register<ParticleMove>("ParticleMove");
        UIComponents::Register<FollowEffect>("FollowEffect");
        ParticleManager::RegisterTemplateType();
        LineEffect::RegisterTemplateType();
        RainbowEffect::RegisterTemplateType();
        SignEffect::RegisterTemplateType();
        SprAnimManager::RegisterTemplateType();
        return true;
    }();
    (void)registered;
}
