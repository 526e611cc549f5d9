// The root object of the game scene, "GameManager": a component reached through Instance.
// It owns the one player save and the world record of the run (GameRoot), holds the four
// screen roots and switches between them, starts stages, applies the save after a load,
// keeps the two 120 s advertisement timers, reports achievements and leaderboard scores,
// checks the daily hot-time windows, and carries the flags between screens (GameRoot).
//
// Screens: one root (UI_Base) per GAMESTATE in m_UIRootInfo, in the order Main (the title,
// UI_Main), WorldMap (UI_WorldMap), ThreeMatch (the stage's HUD, UI_ThreeMatch), CarPort
// (UI_CarPort). SetGameState(state) shows that root and hides the others:
//
//   GameManager::Instance->SetGameState(GAMESTATE::WorldMap);   // EndUI of the old root,
//                                                               // StartUI of the new one
//   GameManager::Instance->GameStart(12);   // stage 12, one frame after the pool is cleared
//
// Switching to the screen already shown only repeats the cameras and the scenery. The title
// stays up over the stage while `loading` is set; GameStart hides it. The world map's
// scenery (m_WorldMap) and its camera (WorldCamera) show on the title and the map.
//
// Start: reached through the start-up scenes (StartupMarker), the manager shows the title
// and runs the loading sequence (UI_Main); a scene loaded directly (tests, the headless
// player, benchmarks) goes straight to the stage's screen.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Co.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/UI_Base.h"
#include "storage/Enums.h"
#include "storage/TableRows.h"

class StageRunner;

class GameManager : public GameRoot {
public:
    // Set in Awake, cleared in OnDestroy.
    static constexpr engine::InstanceRef<GameManager> Instance{};
    static constexpr float AdSeconds = 120.0f;
    static constexpr const char* SetAgeKey = "AGEKEY";
    static constexpr const char* AgeKey = "AGE";

    // The game services' reports (the game-services layer fills them in; unset: dropped).
    static inline std::function<void(const std::string& id, double progress)> ReportProgress;
    static inline std::function<void(int kind, int value)> ReportScore;
    // The achievement ids by type and index (configuration of the game-services account).
    static inline std::vector<std::vector<std::string>> AchievementIds;
    // The play-time analytics at a pause (true) and a resume (false); the analytics layer
    // fills it in.
    static inline std::function<void(bool paused)> PlayTimeHook;

    // ---- scene ----
    engine::Ref<engine::GameObject> temp_app_info;  // the debug overlay (cheat mode)
    engine::Ref<engine::GameObject> WorldCamera;     // the world map's camera (none until the map has one)
    engine::Ref<engine::GameObject> m_WorldMap;      // the world map's scenery
    std::vector<engine::Ref<UI_Base>> m_UIRootInfo;  // entry 1 is the world map
    // Makes the screens a scene left out (GameScene::Extent::StagePlay); run once, before
    // the first switch to a screen other than the stage's.
    std::function<void()> m_MakeDeferredScreens;
    engine::Ref<UI_Base> m_CrruntUI;
    engine::Ref<StageRunner> m_Runner;               // plays the stage's stand-in popups
    bool isPlayFromEditor = false;

    int AcvNextStage = -1, AcvNextStar = -1, AcvNextCombo = -1, AcvNextScore = -1;
    int acv_value = 0;
    long long m_UserHaveGoldCheckTime = 0;
    bool stage_must_clear = false;
    // The age panel (scene content; nothing in the game shows it).
    engine::Ref<engine::GameObject> _AgePopupObj;
    bool _isSetAge = false;
    std::string _CurAge;

    // ---- screens and flow ----
    void SetGameState(GAMESTATE state) override;
    GAMESTATE GetGameState() const override;
    // Starts stage `stage` (1-based) one frame from now.
    void GameStart(int stage);
    // The root of a screen (null when the scene has none).
    UI_Base* Root(GAMESTATE state) const;
    // Runs m_MakeDeferredScreens (once) when it is set.
    void MakeDeferredScreens();

    // Applies the save after a load (the loading sequence, a cloud load).
    void GameSetting();
    void GameResultAddChk() override;
    void ResumeAdsTimechk() override;

    // Resets the six flags of creation.
    void Init();
    void setStageMustClear(bool value) { stage_must_clear = value; }
    bool getStageMustClear() const { return stage_must_clear; }

    // ---- loading (GameManager_Loading.cpp) ----
    // The loading sequence: ten steps, one per frame (steps 0 to 5 fill the title's bar);
    // callback runs at its end.
    engine::Co Process(std::function<void()> callback);
    void TableLoadPlus();
    void GameDataLoad();
    // The end of loading.
    void StartGame();
    // The loading sequence's step now (0 to 9; 10 once it has ended, -1 before it starts).
    int loadingStep() const { return m_LoadingStep; }
    // The music tracks loaded ahead during loading, one per step from step 0.
    static constexpr const char* PreloadedMusic[] = {"intro_bgm", "play_bgm1", "play_bgm2", "clear_bgm", "movehurryup"};

    // ---- the age panel ----
    // A toggle of the panel changed: on, its object's name is the age; off, none.
    void CheckToggle(engine::GameObject* toggle);
    // Slides the panel's second child away and then stores the age (nothing without one).
    void SetAge();
    void OnfinishSetAgeAnimation();
    engine::Co CO_WaitSetAgeInfo(std::function<void()> callback);

    // ---- achievements and leaderboards ----
    int GPGS_AchievemenetNextValue(AchievementType type, int index) const;
    void GPGS_AchivenmentCompare(AchievementType type, int value);
    void GPGS_AchivementUpdate(AchievementType type);
    void GPGS_LeaderBoardUpdate(int kind, int value);

    // ---- network time and the daily windows ----
    // The loading sequence's check: clears dailyrewardchk and m_adsRewardchk; online, asks
    // the network time and, on a later frame, sets dailyrewardchk when a window not yet taken
    // today is open. done (optional) runs when the check has ended.
    void GetCurrentTime(std::function<void()> done = nullptr);

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    engine::Co Co_GameStart(int stage);
    engine::Co AddTimechk();
    engine::Co Add_Display_Time();
    int& NextValueOf(AchievementType type);
    int& IndexOf(AchievementType type);

    engine::CoHandle m_Starting;
    int m_LoadingStep = -1;
    engine::CoHandle m_AddTimer;      // the end-of-stage timer
    engine::CoHandle m_DisplayTimer;  // the resume timer
};
