/*
 * Switches between the screens, starts stages and sets up what follows a loaded save: achievement
 * targets, advertisement timers and daily flags. SetGameState ends the current root and starts the
 * one of the new state; GameStart separately restarts the coroutine that begins a stage, so going
 * from another screen into a stage takes both. The flag `loading` links them: entering the title
 * raises it, and it keeps the title active beside the stage screen until Co_GameStart lowers it.
 * Scores and achievements leave through the ReportScore and ReportProgress hooks, which may be
 * empty.
 */
#include "shell/GameManager.h"

#include <utility>

#include "match/MatchManager.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UIToggle.h"
#include "platform/device/DeviceInfo.h"
#include "shell/HotTime.h"
#include "shell/StageRunner.h"
#include "shell/StartupMarker.h"
#include "shell/stage/ObjectPool.h"
#include "shell/stage/TutorialManager.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/TableDataManager.h"
#include "storage/TimeManager.h"

void GameManager::Awake() {
    GameRoot::Awake();
    Instance = this;
    SecurityPlayerPrefs::SetBool(SetAgeKey, true);
    SecurityPlayerPrefs::SetString(AgeKey, "");
    Init();
    m_rewardtrucklevel = 16;
    m_isTouch = true;
}

void GameManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    GameRoot::OnDestroy();
}

void GameManager::Init() {
    m_gameresult_add_displaychk = false;
    m_add_displaychk = false;
    playstatechk = false;
    gameresultchk = false;
}

void GameManager::Start() {
    // A scene loaded directly plays stages: the HUD is the screen from the start, unless
    // its loader has chosen a screen already (the world map of `game --map`).
    if (StartupMarker::instance == nullptr) {
        if (!m_CrruntUI) SetGameState(GAMESTATE::ThreeMatch);
        return;
    }
    SetGameState(GAMESTATE::Main);
    // SetGameState(Main) has just switched the world map's object off, so it is switched on again
    // here while the state stays Main.
    if (m_WorldMap) m_WorldMap->SetActive(true);
    StartCoroutine(Process([this] { StartGame(); }));
}

void GameManager::MakeDeferredScreens() {
    if (!m_MakeDeferredScreens) return;
    // The function is moved out and the member cleared before it runs. It therefore runs once, and
    // a screen change made from inside it finds nothing left to make.
    const std::function<void()> make = std::move(m_MakeDeferredScreens);
    m_MakeDeferredScreens = nullptr;
    make();
}

UI_Base* GameManager::Root(GAMESTATE state) const {
    for (const engine::Ref<UI_Base>& root : m_UIRootInfo) {
        if (root && root->m_GameState == state) return root.get();
    }
    return nullptr;
}

// Main is also the answer when there is no current screen; m_CrruntUI tells the two cases apart.
GAMESTATE GameManager::GetGameState() const { return m_CrruntUI ? m_CrruntUI->m_GameState : GAMESTATE::Main; }

void GameManager::SetGameState(GAMESTATE state) {
    if (state != GAMESTATE::ThreeMatch) MakeDeferredScreens();
    const bool worldShown = state == GAMESTATE::Main || state == GAMESTATE::WorldMap;
    if (WorldCamera) WorldCamera->SetActive(worldShown);
    if (m_WorldMap) m_WorldMap->SetActive(state == GAMESTATE::WorldMap);
    if (state == GAMESTATE::Main) loading = true;
    if (m_CrruntUI) {
        // The state already shown is neither ended nor started again, but the camera, the world
        // map's object and `loading` have been set by this point.
        if (m_CrruntUI->m_GameState == state) return;
        m_CrruntUI->EndUI();
        // A tutorial page of the stage left behind goes with it (its overlay would cover the
        // next screen and take its touches).
        if (m_CrruntUI->m_GameState == GAMESTATE::ThreeMatch) {
            if (TutorialManager* tutorial = TutorialManager::Instance) tutorial->StopForRestart();
        }
    }
    bool found = false;
    for (const engine::Ref<UI_Base>& root : m_UIRootInfo) {
        if (!root) continue;
        // The first root of the wanted state wins; a second one with the same state is switched
        // off like the rest.
        const bool current = root->m_GameState == state && !found;
        root->gameObject()->SetActive(current);
        if (current) {
            m_CrruntUI = root;
            found = true;
        }
    }
    if (!found) {
        engine::Log::Error("GameManager: the scene has no screen root for " + std::string(engine::EnumName(state)));
        // All listed roots are inactive by now. Clearing the current one makes GetGameState read
        // Main, and the next switch has no EndUI to run.
        m_CrruntUI = nullptr;
        return;
    }
    m_CrruntUI->StartUI();
    if (state == GAMESTATE::WorldMap) loading = false;
    // Going straight from the title to a stage keeps the title's root active while the stage is
    // prepared. Passing through the world map lowers `loading`, so the title does not come back
    // then.
    if (state == GAMESTATE::ThreeMatch && loading) {
        if (UI_Base* title = Root(GAMESTATE::Main)) title->gameObject()->SetActive(true);
    }
}

// Stops a start that is still waiting for its frame as well as the running stage, so two calls in
// the same frame begin only the second stage.
void GameManager::GameStart(int stage) {
    StopCoroutine(m_Starting);
    if (m_Runner) m_Runner->StopStage();
    m_Starting = StartCoroutine(Co_GameStart(stage));
}

engine::Co GameManager::Co_GameStart(int stage) {
    if (ObjectPool::Instance != nullptr) ObjectPool::Instance->Restore_All();
    co_await engine::NextFrame();
    if (loading) {
        loading = false;
        if (UI_Base* title = Root(GAMESTATE::Main)) title->gameObject()->SetActive(false);
    }
    // Without a runner the stage goes directly to the MatchManager; with neither, nothing is
    // started.
    if (m_Runner) {
        m_Runner->BeginStage(stage);
    } else if (MatchManager* match = MatchManager::Instance) {
        match->StartGame(stage);
    }
}

// ---- the age panel ----

void GameManager::CheckToggle(engine::GameObject* toggle) {
    // The name of the toggle's object is the age itself. A null object, one without a UIToggle or
    // one that is off clears the choice, and SetAge then does nothing.
    const auto* box = toggle != nullptr ? toggle->GetComponent<engine::UIToggle>() : nullptr;
    _CurAge = box != nullptr && box->value() ? toggle->name() : std::string();
    engine::Log::Info("Checked: " + _CurAge);
}

void GameManager::SetAge() {
    if (_CurAge.empty()) return;
    engine::Transform* panel = _AgePopupObj ? _AgePopupObj->transform() : nullptr;
    // The slide moves the panel's second child; when that is missing, the age is stored at once
    // and not after the 0.2 seconds.
    if (panel == nullptr || panel->childCount() < 2) {
        OnfinishSetAgeAnimation();
        return;
    }
    // The tween can outlast this component, so the callback holds a Ref and tests it before the
    // call.
    engine::Ref<GameManager> self(this);
    engine::Tween::DOLocalMove(*panel->GetChild(1), engine::Vector3(0.0f, -1400.0f, 0.0f), 0.2f).OnComplete([self] {
        if (self) self->OnfinishSetAgeAnimation();
    });
}

void GameManager::OnfinishSetAgeAnimation() {
    if (_AgePopupObj) _AgePopupObj->SetActive(false);
    _isSetAge = true;
    SecurityPlayerPrefs::SetBool(SetAgeKey, true);
    SecurityPlayerPrefs::SetString(AgeKey, _CurAge);
    engine::Log::Info("Age: " + SecurityPlayerPrefs::GetString(AgeKey, ""));
}

engine::Co GameManager::CO_WaitSetAgeInfo(std::function<void()> callback) {
    // The callback runs at once, whether or not an age has been chosen.
    if (callback) callback();
    co_return;
}

// ---- after a load of the save ----

void GameManager::GameSetting() {
    // Each target is the table value at the save's index for that type, or -1 when no row is left,
    // which GPGS_AchivenmentCompare takes as nothing more to reach.
    AcvNextStage = GPGS_AchievemenetNextValue(AchievementType::Stage, m_GameData.AcvStageIndex);
    AcvNextStar = GPGS_AchievemenetNextValue(AchievementType::Star, m_GameData.AcvStarIndex);
    AcvNextCombo = GPGS_AchievemenetNextValue(AchievementType::Combo, m_GameData.AcvComboIndex);
    AcvNextScore = GPGS_AchievemenetNextValue(AchievementType::Score, m_GameData.AcvScoreIndex);
    m_playnextdir = false;
    if (m_GameData.GamePlayFirst) {
        // A first play starts with two of each of the three items, written to the loaded data and
        // to the stored preferences so that both agree.
        m_GameData.MyItemCnt.assign(3, 2);
        for (int i = 0; i < 3; ++i) SecurityPlayerPrefs::SetInt("MyItem" + std::to_string(i), 2);
    }
    m_specialPopchk = SecurityPlayerPrefs::GetBool("SpecialPopchk", false);
    TimeManager* time = TimeManager::Instance();
    if (m_GameData.GamePlayFirst) {
        SecurityPlayerPrefs::SetBool("GamePalyFirst", true);
        time->AddFreeSetting();
        time->MissionDaySetting();
    }
    if (!m_GameData.AdsFreeChk) {
        GameResultAddChk();
        ResumeAdsTimechk();
    }
    if (time->AddFreeCheck()) m_addfreedisplaychk = true;
    if (time->MissionDayChk()) {
        time->SetSaleTimer(1);
        time->MissionDaySetting();
        SecurityPlayerPrefs::SetInt("nowmissionlevel", 0);
        m_GameData.NowMissionLevel = 0;
    }
}

// ---- the advertisement timers ----
// Starting a timer ends the one of its kind still running, so a second load of the save (a
// cloud load) does not leave an older timer that would open the interstitial early.

void GameManager::GameResultAddChk() {
    StopCoroutine(m_AddTimer);
    m_AddTimer = StartCoroutine(AddTimechk());
}

void GameManager::ResumeAdsTimechk() {
    engine::Log::Info("ResumeAdsTimechk: " + std::string(m_add_displaychk ? "True" : "False"));
    // Lowering the flag first keeps it false for a full AdSeconds from this call. GameResultAddChk
    // leaves its own flag as it is and restarts only the timer.
    m_add_displaychk = false;
    StopCoroutine(m_DisplayTimer);
    m_DisplayTimer = StartCoroutine(Add_Display_Time());
}

engine::Co GameManager::AddTimechk() {
    co_await engine::WaitForSeconds(AdSeconds);
    m_gameresult_add_displaychk = true;
}

engine::Co GameManager::Add_Display_Time() {
    co_await engine::WaitForSeconds(AdSeconds);
    m_add_displaychk = true;
}

// ---- achievements and leaderboards ----

int GameManager::GPGS_AchievemenetNextValue(AchievementType type, int index) const {
    // The index counts from the type's first row, so rows of one type must stand together in the
    // table. If Star rows fill positions 5 to 7, index 2 reads row 7, while index 3 lands on
    // another type or past the end and gives -1.
    const std::vector<GPGSAchivement>& rows = TableDataManager::Instance()->m_achivement;
    int first = -1;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        if (rows[i].type == type) {
            first = i;
            break;
        }
    }
    if (first < 0 || index < 0) return -1;
    const int at = first + index;
    if (at >= static_cast<int>(rows.size()) || rows[at].type != type) return -1;
    return rows[at].value;
}

// Returns a reference so that GPGS_AchivementUpdate can store the next target through it.
int& GameManager::NextValueOf(AchievementType type) {
    switch (type) {
        case AchievementType::Stage:
            return AcvNextStage;
        case AchievementType::Star:
            return AcvNextStar;
        case AchievementType::Combo:
            return AcvNextCombo;
        case AchievementType::Score:
            return AcvNextScore;
    }
    return acv_value;
}

// The references lead into m_GameData, so raising an index changes the loaded save itself.
int& GameManager::IndexOf(AchievementType type) {
    switch (type) {
        case AchievementType::Stage:
            return m_GameData.AcvStageIndex;
        case AchievementType::Star:
            return m_GameData.AcvStarIndex;
        case AchievementType::Combo:
            return m_GameData.AcvComboIndex;
        case AchievementType::Score:
            return m_GameData.AcvScoreIndex;
    }
    return acv_value;
}

void GameManager::GPGS_AchivenmentCompare(AchievementType type, int value) {
    if (!m_GameData.LoginChk) return;
    const int t = static_cast<int>(type);
    if (t >= 0 && t <= 3) acv_value = NextValueOf(type);
    // One call reports at most one achievement: with targets 10 and 20, a value of 25 reports the
    // first, and the second follows on the next call.
    if (acv_value != -1 && value >= acv_value) GPGS_AchivementUpdate(type);
}

void GameManager::GPGS_AchivementUpdate(AchievementType type) {
    const int t = static_cast<int>(type);
    if (t < 0 || t > 3) {
        if (ReportProgress) ReportProgress("", 100.0);
        return;
    }
    int& index = IndexOf(type);
    std::string id;
    // The id is read before the index moves on, because it belongs to the target just reached.
    // Where no id is listed, the text stays empty and the progress still advances.
    if (t < static_cast<int>(AchievementIds.size()) && index >= 0 &&
        index < static_cast<int>(AchievementIds[t].size())) {
        id = AchievementIds[t][index];
    }
    index += 1;
    NextValueOf(type) = GPGS_AchievemenetNextValue(type, index);
    // The keys must stay in the numeric order of AchievementType, since t picks the entry.
    static const char* const kKeys[] = {"AcvStageIndex", "AcvStarIndex", "AcvComboIndex", "AcvScoreIndex"};
    SecurityPlayerPrefs::SetInt(kKeys[t], index);
    if (ReportProgress) ReportProgress(id, 100.0);
}

void GameManager::GPGS_LeaderBoardUpdate(int kind, int value) {
    if (!m_GameData.LoginChk) return;
    if (kind == 0) {
        m_GameData.MyBestScore = value;
        // Kind 0 is stored as well as reported. Kinds 2 and 3 are only reported, and any other
        // kind, 1 included, ends here with nothing sent.
        SecurityPlayerPrefs::SetInt("GPGSmybestscore", value);
    } else if (kind != 2 && kind != 3) {
        return;
    }
    if (ReportScore) ReportScore(kind, value);
}

// ---- network time ----

void GameManager::GetCurrentTime(std::function<void()> done) {
    // Both flags fall before the request, so dailyrewardchk stays false when offline or when
    // nothing is due. When offline, done runs before this method returns; otherwise it runs from
    // the HotTime callback, even if this object is gone by then.
    dailyrewardchk = false;
    m_adsRewardchk = false;
    if (!engine::DeviceInfo::IsOnline()) {
        if (done) done();
        return;
    }
    engine::Ref<GameManager> self(this);
    HotTime::GetCurrentTime([self, done = std::move(done)](bool due) {
        if (self && due) self->dailyrewardchk = true;
        if (done) done();
    });
}

void GameManager::OnApplicationPause(bool paused) {
    if (PlayTimeHook) PlayTimeHook(paused);
}
