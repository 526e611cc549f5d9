// The game's link to the game services (platform/sdk/games): sign-in and sign-out, achievement
// progress and leaderboard scores reported by the game manager, the achievements and
// leaderboard screens, and the cloud saved game "gm_sd" holding the whole-save JSON, saved
// and loaded from the options popup and saved after a purchase.
//
// Saving re-reads the save from the preference store, writes its JSON as the saved game and
// ends with a notice (192 saved, 193 failed; "1011" after it when the saved game did not open;
// no notice while a purchase popup is the one last pushed). Loading reads the saved game,
// takes it through the save's checked import (GameData::FromSaveJson: ranges, defaults, the
// per-stage records of this device kept), replaces the save, stores it whole, re-derives the
// game's settings, drops the banner when ads are removed, rebuilds the map and shows 195; a
// saved game that fails to open (196), to read, is empty or is no save (196 + "1022") leaves
// this device's save as it was. A saved-game operation asked for while signed out waits for
// a sign-in, which it starts. Nothing of the save is logged.
//
// Settings: "games.leaderboard_score", "games.leaderboard_stage", "games.leaderboard_star"
// (the leaderboards of the best score, the stages and the stars) and "games.achievements_stage",
// "games.achievements_star", "games.achievements_combo", "games.achievements_score" (comma
// lists of achievement ids in the order of the achievement index).
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Singleton.h"
#include "platform/sdk/games/GameServicesSdk.h"
#include "shell/stage/Loading.h"

class GPGS_Manager : public engine::Component {
public:
    enum class SaveGameType { None = 0, Save = 1, Load = 2 };
    static constexpr int GameServicePopup = 10;
    static constexpr int SavedText = 192, SaveFailedText = 193, LoadedText = 195, LoadFailedText = 196;
    static constexpr const char* OpenToSaveFailCode = "1011";
    static constexpr const char* ReadFailCode = "1022";

    // Set when created, cleared when it goes.
    static constexpr engine::InstanceRef<GPGS_Manager> Instance{};

    bool bLogin = false;
    SaveGameType m_SaveGameChk = SaveGameType::None;

    void InitializeGPGS();
    void LoginGPGS();
    void LoginCallBackGPGS(bool result, const std::string& error);
    void LogoutGPGS();
    void ShowAchievementsUI();
    void ShowLeaderboardUI();
    void ShowLeaderBoardUI_One(const std::string& lb_id);
    void ReportProgress(const std::string& id, float value);
    void IncrementAchievement(const std::string& id, int step);
    void ReportScore(const std::string& id, std::int64_t value);
    // The signed-in player's id and name ("" when signed out).
    std::string GetIDGPGS() const;
    std::string GetNameGPGS() const;

    void OpenSavedGame(const std::string& filename, SaveGameType type, bool bLoginLog, LoadingType loading);

    // The saved-game chain (the SDK's completions).
    void OnSavedGameOpenedToSave(bool ok, const engine::GameServicesSdk::SavedGame& game);
    void SaveGameData(const engine::GameServicesSdk::SavedGame& game, const std::string& data,
                      std::int64_t playedTimeMs);
    void OnSavedGameWritten(bool ok);
    void OnSavedGameOpenedToRead(bool ok, const engine::GameServicesSdk::SavedGame& game);
    void LoadGameData(const engine::GameServicesSdk::SavedGame& game);
    void OnSavedGameDataRead(bool ok, const std::string& data);

    // The description of a saved game written now ("Saved game at " + local date and time).
    static std::string SaveDescription();
    // Milliseconds since local midnight.
    static std::int64_t TimeOfDayMs();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool m_SigningIn = false;
};
