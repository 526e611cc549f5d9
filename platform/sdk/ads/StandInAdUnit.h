// One advertisement unit of a desktop stand-in SDK (a rewarded video, an interstitial, a
// banner or a native ad): it loads, fails, shows, completes and closes as a real network's
// unit does, each report on a later frame (SdkEvents). What the next load and the next show
// do is scripted per format (StandInAdUnit::Script): tests set it, a run takes it from the
// settings "ads.standin.load" ("ok" or "fail"), "ads.standin.play" ("player", "watch",
// "skip", "fail" or "noclose") and "ads.standin.seconds" (the video's length, 5 by default).
//
// A show opens the full-screen stand-in (AdStandInScreen) for videos and interstitials:
//   player   the player closes it with its close button (the window's default);
//   watch    it closes itself at the end of the countdown;
//   skip     it closes itself halfway (no reward);
//   fail     nothing opens; the play failure is reported on the next frame;
//   noclose  it closes itself at the end, but the SDK never reports the close.
// Reports: loaded or loadFailed; shown on the frame after the show; rewarded when the
// countdown ends (rewarded videos); closed(watched) on the frame after the screen went.
// A unit that goes away takes its pending reports with it.
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {

enum class AdFormat { Rewarded = 0, Interstitial = 1, Banner = 2, Native = 3 };

class StandInAdUnit {
public:
    enum class Play { Player, Watch, Skip, Fail, NoClose };
    struct Script {
        bool loadFails = false;
        std::string loadError = "No fill";
        int loadFrames = 2;      // frames from a load to its report
        Play play = Play::Player;
        float seconds = 5.0f;    // the video's countdown
    };
    // The script of a format (read from the settings at first use, reset with the static resets).
    static Script& ScriptFor(AdFormat format);

    struct Callbacks {
        std::function<void()> loaded;
        std::function<void(const std::string& error)> loadFailed;
        std::function<void()> shown;
        std::function<void(const std::string& error)> playFailed;
        std::function<void()> rewarded;
        std::function<void(bool watched)> closed;
    };
    Callbacks on;

    StandInAdUnit(AdFormat format, std::string unitId);
    ~StandInAdUnit();
    StandInAdUnit(const StandInAdUnit&) = delete;
    StandInAdUnit& operator=(const StandInAdUnit&) = delete;

    const std::string& unitId() const { return m_UnitId; }
    AdFormat format() const { return m_Format; }
    // Asks for an ad; ignored while one is loading or loaded.
    void Load();
    bool IsLoading() const;
    bool IsLoaded() const;
    bool IsShowing() const;
    // Shows the loaded ad (a play failure is reported, not answered here); false when none
    // is loaded (nothing is reported).
    bool Show();
    // Forgets a loaded ad (expiry, destruction).
    void Discard();
    // How many loads were asked of the network (tests count requests).
    int loadsRequested() const;

private:
    struct State;
    AdFormat m_Format;
    std::string m_UnitId;
    std::shared_ptr<State> m_State;
};

}  // namespace engine
