/*
 * Keeps five shared hooks that other code fills, and registers at start-up a reset that empties
 * them, so a callable from an earlier run is not called after it.
 */
#include "services/GameServiceHooks.h"

#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"

namespace {
const int kReset = engine::StaticResets::Register("GameServiceHooks", [] { GameServiceHooks::Reset(); });
}

void GameServiceHooks::Call(const std::function<void()>& hook, const std::string& what) {
    if (hook) {
        hook();
        return;
    }
    engine::Log::Warning(what + ": the game services are not available");
}

void GameServiceHooks::Reset() {
    OpenSavedGame = nullptr;
    LoginGPGS = nullptr;
    LogoutGPGS = nullptr;
    ShowAchievementsUI = nullptr;
    ShowLeaderboardUI = nullptr;
}
