// The popup stack of the game scene. Every popup is a root object at a fixed index of
// `popup_list` (0 to 44); the open indices are `popup_stack`, top = the popup in view.
//
// Opening a popup, from anywhere in the game:
//
//   Popup_Manager* popups = Popup_Manager::INSTANCE();
//   popups->popup_index = 33;                  // the popup to open
//   popups->Popup_Push();
//
// A caller that configures the popup first takes its component from the list:
// `popups->Popup<NoticePop>(33)->notice_setting(...)`.
//
// The push: the index goes on the stack, the dimmer (`popup_bg`) moves one drawing depth
// under the new top and shows, input is locked (GameRoot::m_isTouch false), and after the
// index's opening delay (0.2 s for PopUpType::parents, one frame for child) the popup root
// is shown, input is unlocked once no other opening is still under way, the popup's
// BackClickPop::Init runs and its sound plays. The same index pushed twice in a row before
// any pop is ignored.
//
// The close: a popup's buttons start its close animation (PopupClose.h); the animation's end
// calls Popup_Pop, which hides the top popup, moves the dimmer under the popup that comes
// back into view (its refresh runs, SetRefresh) or hides it, and runs the follow-up of the
// popup it closed (SetFollowUp). A pop of an empty stack outside a stage opens the quit
// popup (13).
//
// The back key (every frame, while input is taken): with popups open, the top popup's
// BackClickPop::BackButtonClick; with none, by screen: the pause popup in a stage at rest,
// the quit popup on the map (or closing the star-chest list, popup 44, which is never
// pushed), the port's own way back (SetCarPortBack).
//
// Interstitial advertisements are paced here: after a stage (adddisplaysetting), when the
// pause popup opens (ResumeAdsChk) and when the player comes back to the app
// (OnResumePauseChk), never before ten stages are cleared, never while advertisements are
// removed, the busy overlay is up or an advertisement plays, and only when GameManager's
// 120 s timer for that case has run out. The advertisement front is reached through
// `Ads` (the game layer fills it in).
//
// Popup roots: every index has one, from data/Config/Popups.json ("layout" and "component"
// per index); an index whose popup is not built yet gets the placeholder layout
// UI/Popup_Placeholder with its name as the title, closed by its button or the back key.
// Build makes the roots of the stage's popups (goal, continue offer, pause) and of the shop
// (whose timers and gold the game keeps up to date from the start), or only the goal popup
// in a scene that plays stages and shows nothing else; every other root is
// made the first time its entry of `popup_list` is read (a push, Popup<T>, a caller that
// looks at it), built hidden, so it wakes (Awake, OnEnable) when it first shows. A game
// that opens few popups lays out few. Every push is recorded
// (engine::Recorder<Popup_Manager::Pushed>).
#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "shell/stage/BackClickPop.h"

class GameRoot;

// The opening delay kind of a popup: parents shows 0.2 s after the push, child on the
// next frame.
enum class PopUpType { parents = 0, child = 1 };

// Names of five popup indices.
namespace PopupType {
constexpr int Mission = 6;
constexpr int Pause = 17;
constexpr int GameResult = 18;
constexpr int FreeRewardPop = 34;
constexpr int StarRewardPop = 44;
}  // namespace PopupType

// The placeholder of a popup not built yet: its button and the back key close it.
class PlaceholderPop : public BackClickPop {
public:
    void BackButtonClick() override { ExitClick(); }
    void ExitClick();
};

// The popup roots by index. Reading an entry makes its root the first time (through the
// stack's builder); `built` looks without making it. Iterating makes every root.
class PopupRoots {
public:
    using Root = engine::Ref<engine::GameObject>;

    explicit PopupRoots(std::size_t count) : m_Roots(count), m_Made(count, false) {}

    Root& operator[](std::size_t index) const {
        Make(index);
        return m_Roots[index];
    }
    const Root& built(std::size_t index) const { return m_Roots[index]; }
    std::size_t size() const { return m_Roots.size(); }
    std::vector<Root>::const_iterator begin() const {
        for (std::size_t i = 0; i < m_Roots.size(); ++i) Make(i);
        return m_Roots.cbegin();
    }
    std::vector<Root>::const_iterator end() const { return m_Roots.cend(); }

private:
    friend class Popup_Manager;
    // Each root is made at most once: one set from outside or destroyed stays as it is.
    void Make(std::size_t index) const {
        if (m_Made[index] || !m_Builder) return;
        m_Made[index] = true;
        if (!m_Roots[index]) m_Builder(static_cast<int>(index));
    }

    mutable std::vector<Root> m_Roots;
    mutable std::vector<bool> m_Made;
    std::function<void(int)> m_Builder;
};

class Popup_Manager : public engine::Component {
public:
    static constexpr int PopupCount = 45;
    static constexpr int QuitPopup = 13;
    static constexpr int DimmerRestDepth = 5;
    // The first popup opened draws at this panel depth, each one above it two higher.
    static constexpr int PopupBaseDepth = 20;
    static constexpr float ParentsDelay = 0.2f;

    // The advertisement front as the stack needs it (the game layer fills it in).
    struct AdFront {
        std::function<bool()> IsAdPlaying;
        std::function<void()> FullAd_Show;
        std::function<void()> ClearAdPlaying;  // IsAdPlaying = false
    };
    static inline AdFront Ads;

    // A popup opened, as its recorder keeps it.
    struct Pushed {
        int index = 0;
        int frameCount = 0;
    };

    // The stack: the one in the scene, else a new one.
    static Popup_Manager* INSTANCE() { return engine::SingletonSlot<Popup_Manager>::FindOrCreate(); }

    // ---- fields ----
    engine::Ref<engine::GameObject> popup_bg;  // the dimmer (a panel)
    PopupRoots popup_list{PopupCount};
    std::vector<int> popup_stack;
    int popup_index = 0;   // the popup the next Popup_Push opens
    int beforeindex = -1;  // the index pushed last since the last pop
    PopUpType m_popuptype = PopUpType::parents;
    bool shoppopchk = false;        // the shop is open
    bool addfree_popupchk = false;  // the no-ads offer is due
    bool add_displaychk = false;    // an interstitial has closed since the world map last looked
    bool isPause = false;           // the app went to the background while no ad played

    // Names the popup components and close animations for layout files and animation
    // events (the stage layer's registration runs it).
    static void RegisterTypes();

    // Builds the dimmer and reads data/Config/Popups.json (once); the popups built at the
    // start are made now, the others on first use (see the header comment), all hidden.
    // Without allAtStart only the goal popup is made now, the shop, the continue offer and
    // the pause popup on first use like the rest (a scene that only plays stages).
    void Build(bool allAtStart = true);

    // Every popup hidden, the stack emptied, the dimmer hidden at its resting depth.
    void Init();
    // Opens popup popup_index (see the header comment).
    void Popup_Push();
    // Shows popup popup_index at once, without the delay, input lock, Init or sound.
    void Popup_Push1();
    // Closes the top popup (the end of its close animation).
    void Popup_Pop();

    // The component T on popup index's root (null when there is none).
    template <class T>
    T* Popup(int index) const {
        engine::GameObject* root = index >= 0 && index < PopupCount ? popup_list[index].get() : nullptr;
        return root != nullptr ? root->GetComponent<T>() : nullptr;
    }
    // The popup component of index's root (null when there is none).
    BackClickPop* PopupComponent(int index) const;
    // Popup index is on the stack / its root is shown.
    bool IsOpen(int index) const;
    bool IsShown(int index) const;
    // An opening is under way (pushed, not yet shown).
    bool opening() const { return m_Openings > 0; }

    // What runs after index was closed, beside the stack's own follow-ups (the world map's
    // and the meta screens' parts); and what refreshes index when it comes back into view.
    void SetFollowUp(int index, std::function<void()> followUp);
    void SetRefresh(int index, std::function<void()> refresh);
    // The daily grant of popup 0 (MyInfoSetting) and the back key on the port.
    std::function<void()> dailyGrant;
    std::function<void()> carPortBack;
    // The back key on the map while the star chest's list (44) shows: closes it.
    std::function<void()> starChestBack;

    // ---- interstitial pacing ----
    bool addisplaychk() const;
    void adddisplaysetting();
    void ResumeAdsChk();
    void OnResumePauseChk();
    void AddFreePopSetting();
    // The daily grant (follow-up of popup 0).
    void MyInfoSetting();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    engine::Co displaypop(int index);
    void BackKey();
    void FollowUp(int index);
    void PlaceDimmerUnder(int index);
    int TopDepth() const;
    bool AdPlaying() const;
    bool LoadingShown() const;
    bool AdsRemoved() const;
    // Shows an interstitial now: counted, the resume flag cleared, its timer restarted.
    void ShowResumeInterstitial();
    // A flag that skips one resume interstitial: set, the resume timer restarts and it clears.
    static bool SkipOnce(GameRoot& game, bool& flag);
    // The resume interstitial may show (ten stages, nothing in the way, its timer run out).
    bool ResumeAdDue(const GameRoot& game) const;

    // Makes popup index's root under this object from its table row; woken (Awake, OnEnable,
    // OnDisable) as a layout instance when it is made at the start, else built asleep.
    void MakeRoot(int index, bool atStart);

    struct TableRow {
        std::string name;
        std::string layout;
        std::string component;
    };
    std::array<TableRow, PopupCount> m_Table;
    std::string m_TableSource;
    std::array<std::function<void()>, PopupCount> m_FollowUps;
    std::array<std::function<void()>, PopupCount> m_Refresh;
    int m_Openings = 0;
    bool m_Built = false;
};
