// What the world map needs of the game root and the popup stack: the cross-screen flags it
// reads and writes, and the start of a stage from the map. One plain object for the run,
// emptied by the static resets (scene teardown, test fixtures).
//
// The flags are not copies: each accessor hands out the one field that owns the flag, so a
// flag the result, pause or game-over popup sets is the one the map reads. The game root
// (GameRoot) owns m_isTouch, newstageclear, playquitchk, m_ratepopchk, dailyrewardchk, the
// special-mission and reward flags, isCheatModeOn and m_specialPopchk; the popup stack
// (Popup_Manager) owns addfree_popupchk, add_displaychk and shoppopchk. Without a game root
// (a map built on its own) a root flag reads as its default and a write goes nowhere.
//
//   MapFlow::Get().newstageclear() = false;     // GameRoot::Instance->newstageclear
//   if (MapFlow::Get().shoppopchk()) ...         // Popup_Manager::INSTANCE()->shoppopchk
//
// StartStage is filled by the scene builder: it switches to the stage screen and starts the
// 1-based stage one frame later.
#pragma once
#include <functional>
#include <string>

class MapFlow {
public:
    static MapFlow& Get();

    // Input lock: map buttons, the map menu and the back key do nothing while false.
    bool& m_isTouch() const;
    // A clear of the newest stage waits to be applied on the map.
    bool& newstageclear() const;
    bool& playquitchk() const;
    // The rating popup is pending: the map holds back its follow-ups.
    bool& m_ratepopchk() const;
    // A daily reward is due.
    bool& dailyrewardchk() const;
    bool& m_specialmissionchk() const;
    bool& m_specialmissionstart() const;
    bool& m_adsRewardchk() const;
    bool& isCheatModeOn() const;
    // The special-offer popup has been seen (animated buttons idle instead of popping).
    bool& m_specialPopchk() const;
    // The popup stack's: the ad-free offer is pending, an interstitial has closed, the shop
    // is open.
    bool& addfree_popupchk() const;
    bool& add_displaychk() const;
    bool& shoppopchk() const;

    // Switches to the stage screen and starts the stage (1-based).
    std::function<void(int)> StartStage;
    // Opens popup `index` on the popup stack (unset: the scene's popup stack).
    std::function<void(int)> PushPopup;
    // Services the map's buttons reach, filled as they come: a rewarded video shown without
    // a completion (its location), the food-truck port, the store's listing of more games,
    // a purchase by product name, and the shop's own gold count-up. Unset: nothing happens.
    std::function<void(const std::string&)> ShowRewardedVideo;
    std::function<void()> OpenCarPort;
    std::function<void()> CallMoreGame;
    std::function<void(const std::string&)> BuyProduct;
    std::function<void()> ShopAddMyGold;

    void GameStart(int stage) const;
    void Popup_Push(int index) const;
};
