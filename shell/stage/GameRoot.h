// The root object of the game scene as the stage sees it: the one player save of the run, the
// world record read at start-up, the two cameras, the current screen and the flags by which
// one screen or popup tells another what happened. GameManager, in the layer above, is its
// one subclass and adds the screen switch, the game flow and the services; the stage
// reaches the root only through here (GameRoot::Instance), so it never includes the shell
// above it. The flags are plain fields read and written by whoever the flag table names.
//
// Screen and world: the board camera (MatchCamera) and the screen camera (UICamera); a board
// point is shown on the HUD by taking it through MatchCamera to a screen point and through
// UICamera back to a world point.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "shell/stage/UI_Base.h"
#include "storage/GameData.h"
#include "storage/WorldData.h"

namespace engine {
class Camera;
}

class GameRoot : public engine::Component {
public:
    // Set in Awake, cleared in OnDestroy.
    static constexpr engine::InstanceRef<GameRoot> Instance{};

    GameData m_GameData;    // filled by the start-up load, replaced whole by a cloud or server restore
    WorldData m_WorldData;  // its entry count is the number of stages
    // The camera of the screens and the camera of the board (set by the scene builder).
    engine::Ref<engine::Camera> UICamera;
    engine::Ref<engine::Camera> MatchCamera;

    // The screen shown now (Main until the first switch).
    virtual GAMESTATE GetGameState() const { return GAMESTATE::Main; }
    // Switches the screen (GameManager); nothing without the game layer.
    virtual void SetGameState(GAMESTATE state) {}
    // The advertisement timers (GameManager): restart the resume timer; start the
    // end-of-stage timer.
    virtual void ResumeAdsTimechk() {}
    virtual void GameResultAddChk() {}

    // ---- flags between screens (false at creation unless said) ----
    bool m_isTouch = true;             // input is taken (false while a popup opens or a count-up runs)
    bool isCheatModeOn = false;        // the debug overlay and cheat panels
    bool loading = false;              // the title screen is still up
    bool newstageclear = false;        // a clear still has to open the next stage on the map
    bool playquitchk = false;          // the player left a stage
    bool resumechk = false;
    bool OnResumechk = false;          // the pause popup was opened by a return to the app
    bool dailyrewardchk = false;       // a daily reward is due
    bool unclokgoldchk = false;        // unlock the next stage when the gate popup closes
    bool m_specialmissionchk = false;  // the stage in play is a special mission
    bool m_specialmissionstart = false;
    bool m_restatchk = false;          // restart the stage (result or continue popup)
    bool m_replaychk = false;          // restart the stage (pause or game-over popup)
    bool m_addfreedisplaychk = false;  // the no-ads offer date has passed
    bool m_Achivementloginchk = false;
    bool m_LeadBoardloginchk = false;
    bool m_coupongoldechk = false;     // with m_coupongold: add the coupon's gold on the map
    int m_coupongold = 0;
    bool m_specialPopchk = false;
    bool gamecontinuefree = false;
    bool freemovechk = false;          // skip one resume interstitial
    bool m_ratechk = false;            // the same after a trip to the store's rating page
    bool m_ratepopchk = false;
    bool m_startCarport = false;       // the food-truck port's first entry of the run
    bool m_adsRewardchk = false;       // popup 0 was opened by an advertisement reward
    bool m_playnextdir = false;
    bool m_gameresult_add_displaychk = false;  // the end-of-stage interstitial may show
    bool m_add_displaychk = false;             // the resume interstitial may show
    bool playstatechk = false;
    bool gameresultchk = false;
    bool carportmovechk = false;
    bool m_trucktutorialstatus = false;
    bool m_randombestgrade = false;
    int m_fulladdisplaycnt = 0;        // interstitials shown in this run
    int m_rewardtrucklevel = 16;
    int rewardTruckgrade = 0;
    int m_FoodTruckAlbumIndex = 0;
    int m_randomGrade = 0;

protected:
    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};
