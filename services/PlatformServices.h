// The platform services' part of the game scene: the advertisement facade with its three
// backends in the lists the settings name, the interstitial pacing, the native bridge, the
// screenshot share, the social SDK's wrapper and the analytics agents, each a component on
// an object of its own. The game scene's builder calls Build once.
//
// Settings:
//   "ads.reward_backends"        the rewarded-video list in priority order, names from
//                                "admob", "mopub" and "audience" ("admob,mopub" by default)
//   "ads.interstitial_backends"  the interstitial list ("mopub" by default)
// An unknown name is logged and left out. The mediation backend is always made (the
// facade's banner calls reach it) and its units are loaded at once. The popup stack reaches
// the facade through Popup_Manager::Ads (its interstitial pacing).
#pragma once
#include <string>
#include <vector>

class PlatformServices {
public:
    static void Build();
    // The server requests (NetWorkManager) and the game services (GPGS_Manager), the
    // overlay the server client hides when a call fails, and the coupon gold's way to the map.
    static void BuildServerAndGameServices();
    // A setting that holds a comma list ("admob, mopub"), its names trimmed; def when unset.
    static std::vector<std::string> SettingList(const std::string& key, const std::string& def = "");
};
