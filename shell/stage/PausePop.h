// The pause popup (popup index 17): opened from the HUD's pause button, the back key and a
// return to the app during a stage; resume, retry and quit, and the switches of the effect
// sounds and the music.
//
// It is the layout data/UI/PausePop.json, whose root carries this component and its close
// animations (Parent_Pop: "COMEBACK_GAME" for resume and retry, "TO_BOTTOM" for quit). Its
// parts are found by path when it opens: Frame/Title, Frame/Resume, Frame/Retry, Frame/Quit
// with their labels "Text", Frame/Effect and Frame/Music with their icons "Icon". A retry
// sets GameRoot::m_replaychk, so the end of the close starts the stage again; a quit goes
// back to the world map at the end of its close (PopupRoutes).
#pragma once
#include <functional>

#include "platform/core/Ref.h"
#include "shell/stage/BackClickPop.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class PausePop : public BackClickPop {
public:
    static constexpr int Index = 17;
    static constexpr int TitleText = 54;
    static constexpr int ResumeText = 55;
    static constexpr int RetryText = 204;
    static constexpr int QuitText = 37;
    // Moves left at or below which a retry counts as a failed attempt.
    static constexpr int RetryFailMoves = 5;

    // The world map's flags for a quit, set by the game layer: true when the stage was
    // cleared before (the map still has to open the next stage), false otherwise.
    static inline std::function<void(bool newStageClear)> QuitFlags;

    engine::Ref<engine::UILabel> title;
    engine::Ref<engine::UILabel> resume;
    engine::Ref<engine::UILabel> gameinfo;
    engine::Ref<engine::UILabel> quit;
    engine::Ref<engine::UISprite> effect_off;
    engine::Ref<engine::UISprite> bgsound_off;

    // The popup's root is shown (opened and not yet closed).
    bool shown() const;

    void Init() override;
    void optionchk();
    void EffectSoundSetting();
    void BGSoundSetting();
    void resumeClick();
    void moveToGameinfo();
    void QuitClick();
    void BackButtonClick() override { resumeClick(); }

    static void Register();

private:
    // Finds the parts by path (once).
    void Bind();

    bool m_Bound = false;
    // A close has started: the popup's buttons wait for it to end.
    bool m_Closing = false;
};
