// When an interstitial may show: after a stage and when the player comes back to the app or
// opens the pause popup, never before ten stages are cleared, never while advertisements
// are removed, the loading overlay is up or a video plays, and at most once per 120 s timer
// (one timer for the ends of stages, one for returns to the app and pause popups). The timers
// are never cancelled: one still running sets its flag when it ends even if a newer one
// was started. Counts the interstitials of the run (m_fulladdisplaycnt, read by the no-ads
// offer).
//
// The popup stack and the game root call in at their moments:
//   StartTimers(adsFree)   the save is applied (start-up, cloud load)
//   adddisplaysetting()    a stage ended (pause quit, game over, result popup)
//   ResumeAdsChk()         the pause popup opens
//   OnResumePauseChk(...)  the app came back (the stack's pause hook)
// The facts it reads are hooks the scene may replace (the newest stage, the loading overlay,
// whether the popup stack is empty); by default the stage list's current stage, no overlay
// and the popup stack's own list.
#pragma once
#include <functional>

#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/Singleton.h"

class AdPacing : public engine::Component {
public:
    static constexpr float AdTimerSeconds = 120.0f;
    static constexpr int StagesBeforeAds = 10;

    static constexpr engine::InstanceRef<AdPacing> Instance{};

    bool m_gameresult_add_displaychk = false;
    bool m_add_displaychk = false;
    int m_fulladdisplaycnt = 0;
    // The second backend showed a video: skip one resume interstitial (and restart its timer).
    bool freemovechk = false;
    // The player went to the store to rate the game: the same skip.
    bool m_ratechk = false;

    static inline std::function<int()> TotalnowStage;
    static inline std::function<bool()> LoadingShown;
    static inline std::function<bool()> StackEmpty;

    void StartTimers(bool adsFree);
    void GameResultAddChk();
    void ResumeAdsTimechk();
    bool addisplaychk() const;
    void adddisplaysetting();
    void ResumeAdsChk();
    // The return-to-app check: the skips, then (outside a stage) the resume interstitial.
    // Returns true when the caller, in a stage, should go on to its pause popup.
    bool OnResumePauseChk(bool inStage);

    engine::Co AddTimechk();
    engine::Co Add_Display_Time();

    static void ResetStatics();

protected:
    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

private:
    bool Allowed() const;
};
