/*
 * Simulates one advertisement from load to close and reports its stages through `on` on later
 * frames. The flags live in a State that the unit owns and posted reports hold weakly, so a report
 * that outlives its unit finds no owner and stops. Load leads to the loaded flag, Show spends it
 * and opens the screen, and the screen's handlers report the reward and the close. Scripts are
 * shared by the units of a format, so changing one affects them all.
 */
#include "platform/sdk/ads/StandInAdUnit.h"

#include <array>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/StaticResets.h"
#include "platform/sdk/SdkEvents.h"
#include "platform/sdk/ads/AdStandInScreen.h"

namespace engine {

namespace {

StandInAdUnit::Script FromSettings() {
    StandInAdUnit::Script s;
    s.loadFails = Settings::Get("ads.standin.load", "ok") == "fail";
    const std::string play = Settings::Get("ads.standin.play", "player");
    if (play == "watch") {
        s.play = StandInAdUnit::Play::Watch;
    } else if (play == "skip") {
        s.play = StandInAdUnit::Play::Skip;
    } else if (play == "fail") {
        s.play = StandInAdUnit::Play::Fail;
    } else if (play == "noclose") {
        s.play = StandInAdUnit::Play::NoClose;
    } else if (play != "player") {
        Log::Warning("advertisement stand-in: unknown play mode in the settings; the player closes the ads");
    }
    const std::string seconds = Settings::Get("ads.standin.seconds", "5");
    char* end = nullptr;
    const float value = std::strtof(seconds.c_str(), &end);
    // The whole text must be a number from 0 to 120: "7.5" gives 7.5, while "10s" stops at the s
    // and "121" is out of range, so both keep 5. A NaN fails the comparisons too.
    if (end != seconds.c_str() && *end == '\0' && value >= 0.0f && value <= 120.0f) {
        s.seconds = value;
    } else {
        Log::Warning("advertisement stand-in: the video length in the settings is not a number of seconds; 5 s");
    }
    return s;
}

struct Scripts {
    bool read = false;
    std::array<StandInAdUnit::Script, 4> byFormat;
};

Scripts& AllScripts() {
    static Scripts scripts;
    return scripts;
}

// After a reset `read` is false again, so the next ScriptFor takes the settings anew and
// overwrites whatever a test had set for the four formats.
const int kReset = StaticResets::Register("StandInAdUnit", [] { AllScripts() = Scripts{}; });

}  // namespace

StandInAdUnit::Script& StandInAdUnit::ScriptFor(AdFormat format) {
    Scripts& s = AllScripts();
    if (!s.read) {
        s.read = true;
        const Script base = FromSettings();
        s.byFormat.fill(base);
    }
    return s.byFormat[static_cast<std::size_t>(format)];
}

struct StandInAdUnit::State {
    StandInAdUnit* owner = nullptr;
    bool loading = false;
    bool loaded = false;
    bool showing = false;
    int loads = 0;
};

StandInAdUnit::StandInAdUnit(AdFormat format, std::string unitId)
    : m_Format(format), m_UnitId(std::move(unitId)), m_State(std::make_shared<State>()) {
    m_State->owner = this;
}

StandInAdUnit::~StandInAdUnit() { m_State->owner = nullptr; }

bool StandInAdUnit::IsLoading() const { return m_State->loading; }
bool StandInAdUnit::IsLoaded() const { return m_State->loaded; }
bool StandInAdUnit::IsShowing() const { return m_State->showing; }
int StandInAdUnit::loadsRequested() const { return m_State->loads; }
// A load under way is not cancelled and can still set the flag afterwards.
void StandInAdUnit::Discard() { m_State->loaded = false; }

void StandInAdUnit::Load() {
    if (m_State->loading || m_State->loaded) return;
    m_State->loading = true;
    ++m_State->loads;
    std::weak_ptr<State> weak = m_State;
    const AdFormat format = m_Format;
    // The delay is fixed at the request, the outcome is not: with loadFrames at 2, a test that
    // sets loadFails after Load but before the answer still gets loadFailed.
    SdkEvents::Post(
        [weak, format] {
            auto state = weak.lock();
            if (!state || state->owner == nullptr || !state->loading) return;
            // Cleared before the handler runs, so a loadFailed handler can call Load again at
            // once.
            state->loading = false;
            StandInAdUnit* unit = state->owner;
            // The outcome as scripted when the network answers.
            const Script script = ScriptFor(format);
            if (script.loadFails) {
                auto fn = unit->on.loadFailed;
                if (fn) fn(script.loadError);
            } else {
                state->loaded = true;
                auto fn = unit->on.loaded;
                if (fn) fn();
            }
        },
        ScriptFor(m_Format).loadFrames);
}

bool StandInAdUnit::Show() {
    if (!m_State->loaded || m_State->showing) return false;
    // The ad is spent whatever follows, a play failure included, so another show needs another
    // load.
    m_State->loaded = false;
    const Script script = ScriptFor(m_Format);
    std::weak_ptr<State> weak = m_State;
    auto report = [weak](auto member, auto... args) {
        SdkEvents::Post([weak, member, args...] {
            auto state = weak.lock();
            if (!state || state->owner == nullptr) return;
            // A copy: the handler may destroy the unit (a closed interstitial is replaced).
            auto fn = state->owner->on.*member;
            if (fn) fn(args...);
        });
    };
    // These formats open no screen: the show succeeds, and no shown or closed report follows.
    if (m_Format == AdFormat::Banner || m_Format == AdFormat::Native) return true;
    if (script.play == Play::Fail) {
        report(&Callbacks::playFailed, std::string("Video failed to play"));
        return true;
    }
    AdStandInScreen::Handlers handlers;
    const bool rewarded = m_Format == AdFormat::Rewarded;
    handlers.countdownEnded = [weak, rewarded] {
        auto state = weak.lock();
        if (!rewarded || !state || state->owner == nullptr) return;
        // The network's reward report comes while its screen is still up.
        SdkEvents::Post([weak] {
            auto s = weak.lock();
            if (!s || s->owner == nullptr) return;
            auto fn = s->owner->on.rewarded;
            if (fn) fn();
        });
    };
    const bool reportsClose = script.play != Play::NoClose;
    handlers.closed = [weak, report, reportsClose](bool watched) {
        auto state = weak.lock();
        if (!state) return;
        // Cleared even when the close goes unreported, or the unit would refuse every later show.
        state->showing = false;
        if (reportsClose) report(&Callbacks::closed, watched);
    };
    // NoClose ends like Watch and differs only in the missing report. Fail has returned above, so
    // the last branch is left to Play::Player.
    const AdStandInScreen::CloseMode mode = script.play == Play::Watch || script.play == Play::NoClose
                                                ? AdStandInScreen::CloseMode::Watch
                                                : script.play == Play::Skip ? AdStandInScreen::CloseMode::Skip
                                                                            : AdStandInScreen::CloseMode::Player;
    const AdStandInScreen::Kind kind = rewarded ? AdStandInScreen::Kind::Rewarded : AdStandInScreen::Kind::Interstitial;
    // A screen that does not open is answered with true as well: the caller learns of it from
    // playFailed, as with the scripted failure, and showing stays false.
    if (!AdStandInScreen::Open(kind, script.seconds, std::move(handlers), mode)) {
        report(&Callbacks::playFailed, std::string("Another ad is showing"));
        return true;
    }
    m_State->showing = true;
    report(&Callbacks::shown);
    return true;
}

}  // namespace engine
