// The pause popup (popup index 17): opened from the HUD's pause button, the back key and a
// return to the app during a stage; resume, retry and quit, and the switches of the effect
// sounds and the music.
//
// It is the layout data/UI/PausePop.json (Frame/Title, Frame/Resume, Frame/Retry,
// Frame/Quit with their labels, Frame/Effect and Frame/Music with their icons "Icon").
// Retrying and quitting end the play through OnRetry and OnQuit, which the game layer
// installs (the stage starts again; the game leaves the stage).
#pragma once
#include <functional>

#include "platform/core/Ref.h"
#include "shell/stage/StagePopup.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class PausePop : public StagePopup {
public:
    static constexpr int TitleText = 54;
    static constexpr int ResumeText = 55;
    static constexpr int RetryText = 204;
    static constexpr int QuitText = 37;
    // Moves left at or below which a retry counts as a failed attempt.
    static constexpr int RetryFailMoves = 5;

    static inline std::function<void()> OnRetry;
    static inline std::function<void()> OnQuit;

    engine::Ref<engine::UILabel> title;
    engine::Ref<engine::UILabel> resume;
    engine::Ref<engine::UILabel> gameinfo;
    engine::Ref<engine::UILabel> quit;
    engine::Ref<engine::UISprite> effect_off;
    engine::Ref<engine::UISprite> bgsound_off;

    void Init() override;
    void optionchk();
    void EffectSoundSetting();
    void BGSoundSetting();
    void resumeClick();
    void moveToGameinfo();
    void QuitClick();
    void BackButtonClick() override { resumeClick(); }

    static void Register();
};
