// What the options and game-service popups ask of the game services: sign-in and sign-out,
// the achievements and leaderboard screens, and the cloud saved game (the whole save, slot
// "gm_sd", signing in first when needed, the busy circle while it runs). The game-services
// front fills the hooks when it is created; an unset hook logs that the service is not
// there and does nothing, so the buttons work before the services do.
#pragma once
#include <functional>
#include <string>

class GameServiceHooks {
public:
    enum class SavedGame { Save, Load };

    static inline std::function<void(SavedGame)> OpenSavedGame;
    static inline std::function<void()> LoginGPGS;
    static inline std::function<void()> LogoutGPGS;
    static inline std::function<void()> ShowAchievementsUI;
    static inline std::function<void()> ShowLeaderboardUI;

    // Runs the hook, or logs "<what>: the game services are not available".
    static void Call(const std::function<void()>& hook, const std::string& what);
    static void Reset();
};
