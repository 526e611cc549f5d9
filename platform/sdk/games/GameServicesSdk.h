// The game-services SDK as the game calls it: sign the player in and out, report achievement
// progress and leaderboard scores, show the achievements and leaderboard screens, and keep
// named saved games in the player's cloud (open, read, commit). Every completion arrives on
// a later frame, on the main thread, never inside the call.
//
// The desktop backend (GameServicesLocal) signs in as a local player and keeps the "cloud"
// in a folder of its own (setting "games.cloud_folder", else "cloud" in the user's data
// folder): one file per saved game ("<name>.save", with "<name>.meta" for its description
// and played time), "achievements.json" (id -> progress, each id stored once) and
// "leaderboards.json" (id -> best score). A port installs the real SDK with Set.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class GameServicesSdk {
public:
    // A saved game as opened: its name and its metadata.
    struct SavedGame {
        std::string name;
        std::string description;
        std::int64_t playedTimeMs = 0;
    };
    // The metadata a commit writes.
    struct SavedGameChange {
        std::string description;
        std::int64_t playedTimeMs = 0;
    };
    using SignInDone = std::function<void(bool ok, const std::string& error)>;
    using ReportDone = std::function<void(bool ok)>;
    using OpenDone = std::function<void(bool ok, const SavedGame& game)>;
    using ReadDone = std::function<void(bool ok, const std::string& bytes)>;

    virtual ~GameServicesSdk();
    virtual bool IsAuthenticated() = 0;
    virtual void Authenticate(SignInDone done) = 0;
    virtual void SignOut() = 0;
    // The signed-in player's id and name ("" when signed out).
    virtual std::string PlayerId() = 0;
    virtual std::string PlayerName() = 0;

    virtual void ReportProgress(const std::string& id, double progress, ReportDone done) = 0;
    virtual void IncrementAchievement(const std::string& id, int steps, ReportDone done) = 0;
    virtual void ReportScore(const std::string& id, std::int64_t score, ReportDone done) = 0;
    virtual void ShowAchievementsUI() = 0;
    // "" shows every leaderboard.
    virtual void ShowLeaderboardUI(const std::string& id) = 0;

    // Opens (creating when missing) the saved game; conflicts resolve to the unmerged version.
    virtual void OpenSavedGame(const std::string& name, OpenDone done) = 0;
    virtual void ReadSavedGame(const SavedGame& game, ReadDone done) = 0;
    virtual void CommitSavedGame(const SavedGame& game, const std::string& bytes, const SavedGameChange& change,
                                 OpenDone done) = 0;

    static GameServicesSdk* Get();
    static std::shared_ptr<GameServicesSdk> Set(std::shared_ptr<GameServicesSdk> sdk);
};

class GameServicesLocal final : public GameServicesSdk {
public:
    static constexpr const char* PlayerIdLocal = "local-player";
    static constexpr const char* PlayerNameLocal = "Player";

    bool IsAuthenticated() override { return m_SignedIn; }
    void Authenticate(SignInDone done) override;
    void SignOut() override { m_SignedIn = false; }
    std::string PlayerId() override { return m_SignedIn ? PlayerIdLocal : ""; }
    std::string PlayerName() override { return m_SignedIn ? PlayerNameLocal : ""; }

    void ReportProgress(const std::string& id, double progress, ReportDone done) override;
    void IncrementAchievement(const std::string& id, int steps, ReportDone done) override;
    void ReportScore(const std::string& id, std::int64_t score, ReportDone done) override;
    void ShowAchievementsUI() override { ++achievementScreens; }
    void ShowLeaderboardUI(const std::string& id) override;

    void OpenSavedGame(const std::string& name, OpenDone done) override;
    void ReadSavedGame(const SavedGame& game, ReadDone done) override;
    void CommitSavedGame(const SavedGame& game, const std::string& bytes, const SavedGameChange& change,
                         OpenDone done) override;

    // The cloud folder now (the setting read on each call).
    static std::filesystem::path Folder();
    // A saved game's name may hold letters, digits, '_' and '-' only (1 to 64 of them), so it
    // never leaves the folder.
    static bool ValidName(const std::string& name);
    // What the folder keeps (for tests and the desktop's own checks).
    std::map<std::string, double> Achievements() const;
    std::map<std::string, std::int64_t> Leaderboards() const;

    // Faults for tests: the next operations of that kind fail.
    bool signInFails = false;
    bool openFails = false;
    bool readFails = false;
    bool writeFails = false;
    int achievementScreens = 0;
    int leaderboardScreens = 0;
    std::string lastLeaderboardShown;
    static GameServicesLocal* Current();

private:
    template <class F>
    void Later(F event);

    bool m_SignedIn = false;
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

}  // namespace engine
