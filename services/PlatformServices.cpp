/*
 * Builds the service objects of the scene and joins them to the popup stack and the server client.
 * Build makes the ad facade and its backends, fills the facade's two lists from the settings, sets
 * the popup stack's ad hooks, adds the bridge, sharing and social components, and ends with
 * BuildServerAndGameServices. That second step adds the request manager and sets the callbacks
 * through which a failed call hides the overlay and coupon gold reaches the map.
 */
#include "services/PlatformServices.h"

#include <sstream>
#include <string>
#include <vector>

#include "meta/WorldMapUI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "services/AdManager.h"
#include "services/AdMob_Manager.h"
#include "services/FaceBookAds_Manager.h"
#include "services/FaceBook_Manager.h"
#include "services/FirebaseManager.h"
#include "services/GPGS_Manager.h"
#include "services/MoPubAds_Manager.h"
#include "services/NetWorkManager.h"
#include "services/Native_Brige.h"
#include "services/ServiceNotice.h"
#include "services/ShareScreenShot.h"
#include "services/VorPelloqRest.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/Popup_Manager.h"

// Only spaces are trimmed, not tabs. "admob, ,mopub " gives "admob" and "mopub": the blank name in
// the middle has no first character to find and is skipped, which also keeps substr from throwing
// on npos.
std::vector<std::string> PlatformServices::SettingList(const std::string& key, const std::string& def) {
    std::vector<std::string> out;
    std::stringstream in(engine::Settings::Get(key, def));
    std::string name;
    while (std::getline(in, name, ',')) {
        const auto first = name.find_first_not_of(' ');
        const auto last = name.find_last_not_of(' ');
        if (first != std::string::npos) out.push_back(name.substr(first, last - first + 1));
    }
    return out;
}

void PlatformServices::Build() {
    engine::GameObject* adRoot = engine::GameObject::Create("AdManager");
    AdManager* ads = adRoot->AddComponent<AdManager>();
    MoPubAds_Manager* mediation = engine::GameObject::Create("MoPubManager", adRoot)->AddComponent<MoPubAds_Manager>();
    AdMob_Manager* second = engine::GameObject::Create("AdMob_Manager", adRoot)->AddComponent<AdMob_Manager>();
    FaceBookAds_Manager* third =
        engine::GameObject::Create("FaceBookAds_Manager", adRoot)->AddComponent<FaceBookAds_Manager>();
    // The return type is written out because the branches return pointers to different classes,
    // which a lambda cannot deduce to one type.
    auto byName = [&](const std::string& name) -> AdBase* {
        if (name == "mopub") return mediation;
        if (name == "admob") return second;
        if (name == "audience") return third;
        engine::Log::Error("ads: unknown backend \"" + name + "\" in the settings; left out");
        return nullptr;
    };
    // The order of names in the setting becomes the order of the list, and a name given twice is
    // added twice. A backend named in both lists, as "mopub" is by default, is the same object in
    // each.
    for (const std::string& name : SettingList("ads.reward_backends", "admob,mopub")) {
        if (AdBase* backend = byName(name)) ads->AdManagers.emplace_back(backend);
    }
    for (const std::string& name : SettingList("ads.interstitial_backends", "mopub")) {
        if (AdBase* backend = byName(name)) ads->InterAdManagers.emplace_back(backend);
    }
    mediation->LoadAdUnit();

    // The facade is looked up at each call instead of capturing ads, so the hook answers false
    // once there is no facade.
    Popup_Manager::Ads.IsAdPlaying = [] {
        AdManager* front = AdManager::Instance;
        return front != nullptr && front->IsAdPlaying;
    };
    Popup_Manager::Ads.FullAd_Show = [] { AdManager::FullAd_Show(); };
    Popup_Manager::Ads.ClearAdPlaying = [] { AdManager::ClearAdPlaying(); };
    // The object's name is part of the contract with the plugin, which finds the receiver of its
    // messages by it; renaming the object would cut them off.
    engine::GameObject::Create("Native_Brige")->AddComponent<Native_Brige>();
    engine::GameObject::Create("ShareScreenShot")->AddComponent<ShareScreenShot>();
    engine::GameObject* social = engine::GameObject::Create("FaceBook_Manager");
    social->AddComponent<FaceBook_Manager>();
    social->AddComponent<FlurryManager>();
    social->AddComponent<TenjinManager>();
    PluginManager::GetInstance();

    BuildServerAndGameServices();
}

void PlatformServices::BuildServerAndGameServices() {
    engine::GameObject::Create("NetWorkManager")->AddComponent<NetWorkManager>();
    engine::GameObject::Create("GPGS_Manager")->AddComponent<GPGS_Manager>();
    VorPelloqRest::SetHideLoading([] { ServiceNotice::SetLoading(false); });
    // A granted coupon closes the options popup; its gold goes to the map's count-up then.
    Popup_Manager::INSTANCE()->SetFollowUp(NetWorkManager::OptionPopup, [] {
        GameRoot* root = GameRoot::Instance;
        if (root == nullptr || !root->m_coupongoldechk) return;
        // The amount is copied and zeroed before it is handed on, so closing the popup again does
        // not pay the same gold twice.
        const int gold = root->m_coupongold;
        root->m_coupongold = 0;
        if (WorldMapUI* hud = WorldMapUI::instance) hud->GoldSetting(gold);
    });
}
