// Animation: the legacy clip player. It holds named clips and plays one at a time on its
// object (AnimationClip.h for what a clip drives and its events): the default clip, or one
// by name. A clip that does not loop stops on its last pose; isPlaying is true from Play
// until then (the end is reached in the frame's Animators phase, on the scaled clock, so
// headless runs are exact).
//
//   auto* anim = go->AddComponent<engine::Animation>();
//   anim->AddClip(engine::AnimLibrary::Clip("Anim/Clips/cash_hammer"));
//   anim->clip = "cash_hammer";
//   anim->Play();
//   anim->GetClipLength();   // seconds
//
// With playAutomatically the default clip starts whenever the player is enabled.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Animators.h"
#include "platform/core/Component.h"

namespace engine {

class Animation : public Component, public Animated {
public:
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    std::string clip;  // the default clip's name
    bool playAutomatically = true;

    // Adds a clip (the first one added becomes the default when there is none).
    void AddClip(std::shared_ptr<const AnimationClip> c);
    const AnimationClip* GetClip(const std::string& name) const;

    // False (logged) when there is no such clip.
    bool Play();
    bool Play(const std::string& name);
    void Stop();
    bool isPlaying() const { return m_Playing != nullptr; }
    bool IsPlaying(const std::string& name) const { return m_Playing != nullptr && m_Playing->name == name; }
    // Seconds of the named clip (the default one when empty); 0 when there is none.
    float GetClipLength(const std::string& name = {}) const;

    void Tick(float dt);
    // The animator phase's step: Tick by the frame's scaled time.
    void Animate() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const AnimationClip> Find(const std::string& name) const;

    std::shared_ptr<const AnimationClip> m_Playing;
    float m_Time = 0.0f;
    bool m_Entered = false;
};

}  // namespace engine
