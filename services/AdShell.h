// What the advertisement code asks of the screens around it that are not built yet or that
// tests replace: the notice (by default the notice popup, 33), the world map's video reward
// and its free gold button. The game scene's screens fill these at start-up; tests fill
// them with their own spies. Emptied by the static resets (every scene build fills them
// again).
#pragma once
#include <functional>
#include <string>

struct AdShell {
    // Shows text to the player; confirm runs on the notice's button, cancel on its close
    // button and the back key. Empty: the notice popup (33) shows it.
    using Notice = std::function<void(const std::string& text, std::function<void()> confirm,
                                      std::function<void()> cancel)>;
    static inline Notice ShowNotice;
    // The world map's video reward (VideoRewardResultSetting, then its rewarded-ad result).
    static inline std::function<void()> WorldMapVideoReward;
    // The world map HUD refreshes its free gold button (a rewarded video has loaded).
    static inline std::function<void()> FreeCoinSetting;

    // GameManager.isCheatModeOn.
    static bool CheatMode();
};
