/*
 * Shows a pretend advertisement over the game and reports how it ended. Open builds the layout,
 * stops the game clock and posts the pause; Update counts down on unscaled time; Close undoes the
 * pause and calls the closed handler. Instance allows one screen at a time, and m_Closed makes
 * closing happen once whichever path asks first.
 */
#include "platform/sdk/ads/AdStandInScreen.h"

#include <cmath>
#include <string>

#include "platform/core/InputEvents.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/layout/UILayout.h"

namespace engine {

namespace {

// Text ids of the screen's captions (data/Table/Text.txt).
constexpr int kTextRewardIn = 1751;
constexpr int kTextRewardEarned = 1752;
constexpr int kTextInterstitial = 1753;

const bool kMethods = (AdStandInScreen::RegisterMethods(), true);

}  // namespace

void AdStandInScreen::RegisterMethods() { Methods::Register("OnClickClose", &AdStandInScreen::OnClickClose); }

bool AdStandInScreen::Open(Kind kind, float seconds, Handlers handlers, CloseMode mode) {
    (void)kMethods;
    if (Instance != nullptr) {
        Log::Warning("advertisement stand-in: a screen is already up");
        return false;
    }
    GameObject* root = UILayout::Instantiate(LayoutPath);
    root->SetActive(true);
    DontDestroyOnLoad(root);
    auto* screen = root->AddComponent<AdStandInScreen>();
    Instance = screen;
    screen->m_Kind = kind;
    screen->m_Mode = mode;
    screen->m_Handlers = std::move(handlers);
    screen->m_Seconds = seconds < 0.0f ? 0.0f : seconds;
    screen->m_Remaining = screen->m_Seconds;
    screen->m_Count = UILayout::Find<UILabel>(root, "Frame/Count");
    screen->m_Caption = UILayout::Find<UILabel>(root, "Frame/Caption");
    if (GameObject* video = UILayout::FindObject(root, "Frame/Video")) video->SetActive(kind == Kind::Rewarded);
    // Bind is tried in every mode, but only Player depends on the button, so only Player falls
    // back to Watch when it is absent.
    if (!UILayout::Bind(root, "Frame/Close", screen, "OnClickClose") && mode == CloseMode::Player) {
        // A damaged layout without its close button must not hold the game: it closes by itself.
        Log::Error("advertisement stand-in: " + LayoutPath + " has no close button; the ad closes by itself");
        screen->m_Mode = CloseMode::Watch;
    }
    screen->ShowCountdown();
    // Must be read before the scale is set to 0, or the close would give back a stopped clock.
    screen->m_TimeScale = Time::timeScale();
    Time::SetTimeScale(0.0f);
    InputEvents::PostPlain(InputEventType::Pause);
    Log::Info(std::string("advertisement stand-in: ") + (kind == Kind::Rewarded ? "rewarded video" : "interstitial") +
              " shown");
    return true;
}

void AdStandInScreen::ShowCountdown() {
    // Rounds up, so 4.2 seconds left shows 5 and 0.3 shows 1; at zero the label is blank.
    if (m_Count) m_Count->SetText(m_Remaining > 0.0f ? std::to_string(static_cast<int>(std::ceil(m_Remaining))) : "");
    if (m_Caption) {
        if (m_Kind == Kind::Interstitial) {
            m_Caption->SetTextId(kTextInterstitial);
        } else {
            m_Caption->SetTextId(m_Watched ? kTextRewardEarned : kTextRewardIn);
        }
    }
}

void AdStandInScreen::Update() {
    if (m_Closed) return;
    if (!m_Watched) {
        m_Remaining -= Time::unscaledDeltaTime();
        if (m_Remaining <= 0.0f) {
            m_Remaining = 0.0f;
            // Set before the handlers run, so a close from here on reports the video as watched,
            // and later frames skip the countdown.
            m_Watched = true;
            ShowCountdown();
            if (m_Handlers.countdownEnded) m_Handlers.countdownEnded();
            if (m_Mode == CloseMode::Watch) Close();
            return;
        }
        // A 5 second ad closes once 2.5 or less remain. The end test above comes first, so an ad
        // of 0 seconds, or one long frame past the end, counts as watched even in Skip.
        if (m_Mode == CloseMode::Skip && m_Remaining <= m_Seconds * 0.5f) {
            Close();
            return;
        }
        ShowCountdown();
    }
}

void AdStandInScreen::OnClickClose() { Close(); }

// The clock is restored and Instance cleared before the handler runs, so the handler can open
// another screen, which then saves the game's real time scale rather than 0. The handler and the
// result are taken out of the object before Destroy, and no member is touched after it.
void AdStandInScreen::Close() {
    if (m_Closed) return;
    m_Closed = true;
    Time::SetTimeScale(m_TimeScale);
    InputEvents::PostPlain(InputEventType::Resume);
    Log::Info(std::string("advertisement stand-in: closed") + (m_Watched ? " after the end" : " before the end"));
    if (Instance == this) Instance = nullptr;
    auto closed = std::move(m_Handlers.closed);
    const bool watched = m_Watched;
    GameObject::Destroy(gameObject());
    if (closed) closed(watched);
}

void AdStandInScreen::OnDestroy() {
    // The closed handler may already have opened a new screen, so Instance is cleared only if it
    // still points here.
    if (Instance == this) Instance = nullptr;
    // Gone without a close (a scene teardown): the game's clock runs again.
    if (!m_Closed) Time::SetTimeScale(m_TimeScale);
}

}  // namespace engine
