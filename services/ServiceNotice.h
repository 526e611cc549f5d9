// What the server requests and the cloud saved game show the player: the busy overlay while
// a call runs, and the notice popup (33) with a text of the text table and an optional code
// after it. Notices are held back while the shop (2), the ad-removal offer (7) or a package
// offer (35) is the popup last pushed, where a purchase saves on its own.
#pragma once
#include <string>

#include "shell/stage/Loading.h"

class ServiceNotice {
public:
    static constexpr int ShopPopup = 2;
    static constexpr int AdsFreePopup = 7;
    static constexpr int PackagePopup = 35;

    // Notice 33 with the text of textId followed by suffix (nothing when the scene has no
    // notice popup, with a log line).
    static void Show(int textId, const std::string& suffix = "");
    // Show, unless a purchase popup is the one last pushed (QuietPopup).
    static void ShowUnlessQuiet(int textId, const std::string& suffix = "");
    static bool QuietPopup();
    static void SetLoading(bool show, LoadingType type = LoadingType::Circle);
};
