// A replay of widget tweens as one motion of the object animation family: each run sets the
// object's scale to Size, restarts every tween from its beginning and shows the pictures for
// RepeatTime seconds (-1: the first tween's length, twice that plus 0.1 s when it ping-pongs).
// Burst effects of the map's decorations are such actors, registered by name with the
// driver and played by Dounce and EffectActpr.
//
// EffectActpr plays a registered actor (a copy of it when looping) on its object or a pivot.
#pragma once
#include <string>
#include <vector>

#include "effects/objanim/WorldObjectAnimation.h"
#include "platform/core/Co.h"
#include "platform/core/Ref.h"

namespace engine {
class SpriteRenderer;
class Transform;
class UISprite;
class UITweener;
}  // namespace engine

class MyTweenerActor : public WorldObjectAnimation {
public:
    // Shared by every user of its name (the driver's registry); the driver never picks it.
    bool IsPublicObj = false;
    std::vector<engine::Ref<engine::UITweener>> Tweeners;
    std::vector<engine::Ref<engine::SpriteRenderer>> Images;
    std::vector<engine::Ref<engine::UISprite>> Sprites;
    float RepeatTime = -1.0f;
    float Size = 1.0f;

    void Actor() override;
    // Every tween takes this length.
    void SetDurations(float seconds);

protected:
    void SetUp() override;

private:
    engine::Co Co_Run();
    void ShowImages(bool shown);
};

class EffectActpr : public WorldObjectAnimation {
public:
    std::string EffectName;
    engine::Ref<engine::Transform> Pivot;
    engine::Ref<MyTweenerActor> AnimationActor;

    bool IsPlay() const override { return AnimationActor ? AnimationActor->IsPlay() : m_IsPlay; }
    void Actor() override;

protected:
    void SetUp() override;
    void OnDisable() override {}
};
