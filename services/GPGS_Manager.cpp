/*
 * Connects the game manager to the game-services SDK for sign-in, achievements, scores and the
 * cloud save. InitializeGPGS installs hooks through which the game manager reports progress. A
 * saved-game request made while signed out is parked in m_SaveGameChk, and LoginCallBackGPGS takes
 * it up after a successful sign-in. Saving and loading are chains of SDK completions, each step
 * starting the next; the loading display goes up when the chain opens and comes down at its end or
 * at the first failure.
 */
#include "services/GPGS_Manager.h"

#include <chrono>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <utility>
#include <vector>

#include "meta/StageItemManager.h"
#include "meta/UI_WorldMap.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Settings.h"
#include "services/AdManager.h"
#include "services/PlatformServices.h"
#include "services/ServiceNotice.h"
#include "shell/GameManager.h"
#include "shell/stage/Popup_Manager.h"
#include "storage/GameData.h"
#include "storage/SecurityPlayerPrefs.h"

namespace {

using SavedGame = engine::GameServicesSdk::SavedGame;

engine::GameServicesSdk* Sdk() { return engine::GameServicesSdk::Get(); }

// The leaderboard of a kind the game manager reports (0 best score, 2 stages, 3 stars).
std::string LeaderboardOf(int kind) {
    switch (kind) {
        case 0: return engine::Settings::Get("games.leaderboard_score");
        case 2: return engine::Settings::Get("games.leaderboard_stage");
        case 3: return engine::Settings::Get("games.leaderboard_star");
        default: return "";
    }
}

std::tm LocalNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // Fills the caller's own structure, whereas plain localtime would share one static buffer.
    localtime_r(&now, &local);
    return local;
}

}  // namespace

void GPGS_Manager::Awake() {
    Instance = this;
    InitializeGPGS();
}

void GPGS_Manager::OnDestroy() {
    // Leaves the registration alone if another component has taken it over.
    if (Instance == this) Instance = nullptr;
}

void GPGS_Manager::InitializeGPGS() {
    bLogin = false;
    // Emptied first because the loop appends: a second initialisation would otherwise leave eight
    // lists. Positions carry the meaning: 0 stage, 1 star, 2 combo, 3 score.
    GameManager::AchievementIds = {};
    for (const char* key : {"games.achievements_stage", "games.achievements_star", "games.achievements_combo",
                            "games.achievements_score"}) {
        GameManager::AchievementIds.push_back(PlatformServices::SettingList(key));
    }
    // The hooks are static and can outlive this component, so they capture nothing and look
    // Instance up at each call; with no instance the report is dropped.
    GameManager::ReportProgress = [](const std::string& id, double progress) {
        if (GPGS_Manager* games = Instance) games->ReportProgress(id, static_cast<float>(progress));
    };
    GameManager::ReportScore = [](int kind, int value) {
        if (GPGS_Manager* games = Instance) games->ReportScore(LeaderboardOf(kind), value);
    };
}

void GPGS_Manager::LoginGPGS() {
    // m_SigningIn keeps a second Authenticate from starting while the first is still unanswered.
    if (Sdk()->IsAuthenticated() || m_SigningIn) return;
    engine::Log::Info("GPGS Login!");
    m_SigningIn = true;
    Sdk()->Authenticate([self = engine::Ref<GPGS_Manager>(this)](bool ok, const std::string& error) {
        if (self) self->LoginCallBackGPGS(ok, error);
    });
}

void GPGS_Manager::LoginCallBackGPGS(bool result, const std::string& error) {
    // Lowered on failure too, or no later sign-in could start.
    m_SigningIn = false;
    bLogin = result;
    GameManager* game = GameManager::Instance;
    // Copied now because m_SaveGameChk is cleared before the request is taken up again.
    const SaveGameType waiting = m_SaveGameChk;
    if (result) {
        engine::Log::Info("로그인!");
        if (game != nullptr) game->m_GameData.LoginChk = true;
        SecurityPlayerPrefs::SetBool("Login", true);
        const bool achievements = game != nullptr && game->m_Achivementloginchk;
        const bool leaderboard = game != nullptr && game->m_LeadBoardloginchk;
        if (achievements || leaderboard) {
            // The game-service popup shows its signed-in look again (its Init refreshes it).
            if (BackClickPop* pop = Popup_Manager::INSTANCE()->PopupComponent(GameServicePopup)) pop->Init();
            // If both requests are marked, only the achievements screen opens.
            if (achievements) {
                ShowAchievementsUI();
            } else {
                ShowLeaderboardUI();
            }
        }
    } else {
        engine::Log::Info("로그인 실패!!!! : " + error);
    }
    // Cleared whatever the result, so that a later sign-in made for another reason does not open a
    // screen asked for before.
    if (game != nullptr) {
        game->m_Achivementloginchk = false;
        game->m_LeadBoardloginchk = false;
    }
    // Cleared before reopening, since OpenSavedGame may park the request again. A failed sign-in
    // drops the waiting request.
    m_SaveGameChk = SaveGameType::None;
    // Only the kind of request was kept; the file name and loading style are fixed here. A Save
    // asked for while signed out thus runs as Save on "gm_sd" with the Circle display.
    if (result && waiting != SaveGameType::None) OpenSavedGame("gm_sd", waiting, true, LoadingType::Circle);
}

void GPGS_Manager::LogoutGPGS() {
    if (!Sdk()->IsAuthenticated()) return;
    Sdk()->SignOut();
    engine::Log::Info("로그 아웃!!!");
    bLogin = false;
}

void GPGS_Manager::ShowAchievementsUI() { Sdk()->ShowAchievementsUI(); }
void GPGS_Manager::ShowLeaderboardUI() { Sdk()->ShowLeaderboardUI(""); }
void GPGS_Manager::ShowLeaderBoardUI_One(const std::string& lb_id) { Sdk()->ShowLeaderboardUI(lb_id); }

void GPGS_Manager::ReportProgress(const std::string& id, float value) {
    // This completion only logs and uses nothing of the component, so it needs no reference to it.
    Sdk()->ReportProgress(id, value, [](bool ok) {
        engine::Log::Info(ok ? "AchieveProgress Success" : "AchieveProgress Fail");
    });
}

void GPGS_Manager::IncrementAchievement(const std::string& id, int step) {
    Sdk()->IncrementAchievement(id, step, [](bool ok) {
        engine::Log::Info(ok ? "IncrementAchieve Success" : "IncrementAchieve Fail");
    });
}

void GPGS_Manager::ReportScore(const std::string& id, std::int64_t value) {
    // The id is captured by copy because the caller's string may be gone when the answer comes.
    Sdk()->ReportScore(id, value, [id](bool ok) {
        engine::Log::Info((ok ? "ReportScore Success : " : "ReportScore Fail : ") + id);
    });
}

std::string GPGS_Manager::GetIDGPGS() const { return Sdk()->PlayerId(); }
std::string GPGS_Manager::GetNameGPGS() const { return Sdk()->PlayerName(); }

void GPGS_Manager::OpenSavedGame(const std::string& filename, SaveGameType type, bool bLoginLog, LoadingType loading) {
    if (!Sdk()->IsAuthenticated()) {
        // bLoginLog only selects the log text; the sign-in starts either way.
        if (bLoginLog) {
            engine::Log::Info("Saving_login");
        } else {
            engine::Log::Info(std::string("Saving_fail: ") + (bLoginLog ? "true" : "false") + " " +
                              (bLogin ? "true" : "false"));
        }
        // One request can wait at a time: a Load asked for after a waiting Save replaces it. It is
        // stored before LoginGPGS so that even an immediate answer finds it.
        m_SaveGameChk = type;
        LoginGPGS();
        return;
    }
    // Raised only once signed in, so a parked request shows no loading. Any new way out of the
    // chains below has to lower it again.
    ServiceNotice::SetLoading(true, loading);
    engine::Ref<GPGS_Manager> self(this);
    // Every type other than Save takes the reading path.
    if (type == SaveGameType::Save) {
        Sdk()->OpenSavedGame(filename, [self](bool ok, const SavedGame& game) {
            if (self) self->OnSavedGameOpenedToSave(ok, game);
        });
    } else {
        Sdk()->OpenSavedGame(filename, [self](bool ok, const SavedGame& game) {
            if (self) self->OnSavedGameOpenedToRead(ok, game);
        });
    }
}

void GPGS_Manager::OnSavedGameOpenedToSave(bool ok, const SavedGame& game) {
    GameManager* root = GameManager::Instance;
    // A missing GameManager is treated like a failed open, as there is no save to write.
    if (!ok || root == nullptr) {
        ServiceNotice::SetLoading(false);
        ServiceNotice::Show(SaveFailedText, OpenToSaveFailCode);
        return;
    }
    root->m_GameData.LoadData_PlayerPrefs(true);
    const std::string data = root->m_GameData.ToSaveJson();
    engine::Log::Info("세이브");
    SaveGameData(game, data, TimeOfDayMs());
}

void GPGS_Manager::SaveGameData(const SavedGame& game, const std::string& data, std::int64_t playedTimeMs) {
    engine::GameServicesSdk::SavedGameChange change{SaveDescription(), playedTimeMs};
    // The result notice waits for this completion; until then the commit may still fail.
    Sdk()->CommitSavedGame(game, data, change, [self = engine::Ref<GPGS_Manager>(this)](bool ok, const SavedGame&) {
        if (self) self->OnSavedGameWritten(ok);
    });
}

void GPGS_Manager::OnSavedGameWritten(bool ok) {
    ServiceNotice::SetLoading(false);
    ServiceNotice::ShowUnlessQuiet(ok ? SavedText : SaveFailedText);
}

void GPGS_Manager::OnSavedGameOpenedToRead(bool ok, const SavedGame& game) {
    if (!ok) {
        ServiceNotice::SetLoading(false);
        ServiceNotice::Show(LoadFailedText);
        return;
    }
    LoadGameData(game);
}

void GPGS_Manager::LoadGameData(const SavedGame& game) {
    Sdk()->ReadSavedGame(game, [self = engine::Ref<GPGS_Manager>(this)](bool ok, const std::string& data) {
        if (self) self->OnSavedGameDataRead(ok, data);
    });
}

void GPGS_Manager::OnSavedGameDataRead(bool ok, const std::string& data) {
    ServiceNotice::SetLoading(false);
    GameManager* root = GameManager::Instance;
    std::optional<GameData> loaded;
    // The text is parsed in full into a separate object before anything is replaced, which is what
    // keeps the present save intact on failure. A missing GameManager leaves the object empty and
    // counts as a failed load.
    if (ok && !data.empty() && root != nullptr) loaded = GameData::FromSaveJson(data);
    if (!loaded) {
        engine::Log::Warning("cloud save: the saved game did not read as a save; this device's save is kept");
        ServiceNotice::Show(LoadFailedText, ReadFailCode);
        return;
    }
    root->m_GameData = std::move(*loaded);
    // Stored right after the replacement because OnSavedGameOpenedToSave reloads m_GameData from
    // the preference store; otherwise the next cloud save would carry the old data.
    root->m_GameData.SaveData_PlayerPrefs(false);
    root->GameSetting();
    if (root->m_GameData.AdsFreeChk) AdManager::DestroyBanner();
    StageItemManager::Instance()->Init();
    // The map is rebuilt only if one exists at the moment.
    if (UI_WorldMap* map = UI_WorldMap::Instance) map->MyDataSetting();
    ServiceNotice::Show(LoadedText);
}

std::string GPGS_Manager::SaveDescription() {
    const std::tm local = LocalNow();
    std::ostringstream text;
    text << "Saved game at " << std::put_time(&local, "%Y-%m-%d %H:%M:%S");
    return text.str();
}

std::int64_t GPGS_Manager::TimeOfDayMs() {
    const std::tm local = LocalNow();
    // At 13:05:09 this is (46800 + 300 + 9) * 1000 = 47109000. SaveGameData receives it as the
    // played time, so the value starts over at each midnight and does not grow from save to save.
    return (static_cast<std::int64_t>(local.tm_hour) * 3600 + local.tm_min * 60 + local.tm_sec) * 1000;
}
