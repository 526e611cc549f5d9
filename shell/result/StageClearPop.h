// The stage-clear popup (popup index 16), opened by the match controller when a stage is
// won. It plays the clear character's attack over the finished board; the clip
// "anim_clear_new_clip" raises the events of StageClearCharacter at its key frames: the clear
// sounds, the banner's fades and cut, its particles, and at its end StageClear_Pop, which
// replaces this popup by the result popup (18), or after a special mission by the
// special-mission popup (26, or 27 after the fifth level).
//
// The player is never left on it: the back key ends it at once, and when the clip's last
// event has not come FallbackSeconds after the clip began, the popup ends by itself.
//
// Layout data/UI/StageClearPop.json: Character (animator Anim/StageClear, component
// StageClearCharacter) with Banner (a filled sprite), Shine1, Shine2 and Effects/E0..En.
#pragma once
#include <array>
#include <vector>

#include "platform/core/Co.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "shell/stage/BackClickPop.h"

namespace engine {
class Animator;
class UISprite;
class UIWidget;
}  // namespace engine

class StageClearPop : public BackClickPop {
public:
    static constexpr int Index = 16;
    static constexpr int ResultPopup = 18;
    static constexpr int SpecialMissionPopup = 26;
    static constexpr int MissionRewardPopup = 27;
    static constexpr int LastMissionLevel = 4;  // levels past it open the reward popup
    static constexpr const char* ClipState = "anim_clear_new_clip";
    // Seconds after the clip's start by which it must have ended the popup.
    static constexpr float FallbackSeconds = 6.0f;

    engine::Ref<engine::Animator> stageclearcharacter;

    void Init() override;
    // The back key: the clear ends at once.
    void BackButtonClick() override { EndClear(); }
    // The end of the clear (the clip's last event, the back key or the fall-back); once per
    // opening.
    void EndClear();
    bool ended() const { return m_Ended; }

    static void RegisterMethods();

private:
    engine::Co StartClearEffect();
    engine::GameObject* Character() const;

    bool m_Ended = true;
};

// On the clear character: the targets of its clip's events.
class StageClearCharacter : public engine::Component {
public:
    // 0: the filled banner; 1, 2: the sprites that fade out.
    std::array<engine::Ref<engine::UIWidget>, 3> ClearSprite{};
    std::vector<engine::Ref<engine::GameObject>> effect;

    void Init();
    void ClearSound(int num);
    void ChangeTextOn();
    void HideOn(int _Num);
    void BrandelEvent();
    void ClearEffectParticlePlay();
    void StageClear_Pop();

private:
    void Bind();
    engine::Co On(int _Num);
    engine::Co Brandel();
};
