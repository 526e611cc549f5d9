// The desktop stand-ins' full-screen advertisement: the layout data/UI/AdStandIn.json over
// everything, with what plays (a rewarded video or an interstitial), a countdown and a close
// button. While it is up the game is paused under it, as a phone pauses the game while an
// advertisement's own screen is in front: the application pause is posted when it opens
// and the resume when it closes, and the game clock stands still (time scale 0; the
// countdown runs on the unscaled clock).
//
//   AdStandInScreen::Open(AdStandInScreen::Kind::Rewarded, 5.0f, {
//       .countdownEnded = [] { ... the video was watched to the end ... },
//       .closed = [](bool watched) { ... the screen is gone ... }});
//
// Close modes: Player waits for the close button (the window); Watch closes by itself when
// the countdown ends; Skip closes by itself halfway, before the end; the scripted runs and
// tests pick one. The close button can be pressed at any time; closing before the end of
// the countdown is closing without the reward. A layout without its close button (a damaged
// file) closes by itself at the end of the countdown, so the game is never held.
#pragma once
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "platform/ui/UILabel.h"

namespace engine {

class AdStandInScreen : public Component {
public:
    enum class Kind { Rewarded, Interstitial };
    enum class CloseMode { Player, Watch, Skip };
    struct Handlers {
        std::function<void()> countdownEnded;
        std::function<void(bool watched)> closed;
    };

    // The layout file of the screen.
    static inline std::string LayoutPath = "UI/AdStandIn";

    // The screen on top now, or null.
    static constexpr InstanceRef<AdStandInScreen> Instance{};

    // Opens the screen; false (nothing opens) while another is up.
    static bool Open(Kind kind, float seconds, Handlers handlers, CloseMode mode = CloseMode::Player);

    // The close button.
    void OnClickClose();
    float remaining() const { return m_Remaining; }
    bool watched() const { return m_Watched; }
    Kind kind() const { return m_Kind; }

    static void RegisterMethods();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ShowCountdown();
    void Close();

    Kind m_Kind = Kind::Rewarded;
    CloseMode m_Mode = CloseMode::Player;
    Handlers m_Handlers;
    float m_Seconds = 0.0f;
    float m_Remaining = 0.0f;
    float m_TimeScale = 1.0f;  // the game's, given back at the close
    bool m_Watched = false;
    bool m_Closed = false;
    Ref<UILabel> m_Count;
    Ref<UILabel> m_Caption;
};

}  // namespace engine
