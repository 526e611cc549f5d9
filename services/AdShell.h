// What the advertisement code asks of the screens around it: the no-ad notice (popup 33),
// closing the top popup, the world map's video reward, the cheat mode and two flags of the
// game root. The game scene fills these at start-up with the popup stack and the screens of
// the run; until something is filled, the facade falls back to what it can do alone (the
// notice goes on the popup stack's record, the continue popup is taken off the stack's top).
// Tests fill them with their own spies. Emptied by the static resets (every scene build
// fills them again).
#pragma once
#include <functional>
#include <string>

struct AdShell {
    // Shows text on the notice popup; confirm runs on its button, cancel on its close
    // button and the back key.
    using Notice = std::function<void(const std::string& text, std::function<void()> confirm,
                                      std::function<void()> cancel)>;
    static inline Notice ShowNotice;
    // Popup_Manager.Popup_Pop: closes the top popup.
    static inline std::function<void()> PopupPop;
    // The world map's video reward (VideoRewardResultSetting, then its rewarded-ad result).
    static inline std::function<void()> WorldMapVideoReward;
    // The world map HUD refreshes its free gold button (a rewarded video has loaded).
    static inline std::function<void()> FreeCoinSetting;
    // GameManager.isCheatModeOn.
    static inline std::function<bool()> IsCheatModeOn;
    // GameManager.m_adsRewardchk = false.
    static inline std::function<void()> ClearAdsRewardChk;

    static bool CheatMode() { return IsCheatModeOn && IsCheatModeOn(); }
};
