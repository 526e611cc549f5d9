// Helpers of the advertisement tests: a fresh game scene whose facade serves the backends
// named in the settings, the stand-ins scripted to watch, skip, fail or never close, and a
// recorder of the replies a requester receives.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Settings.h"
#include "platform/store/UserData.h"
#include "platform/core/Time.h"
#include "platform/sdk/ads/AdStandInScreen.h"
#include "platform/sdk/ads/StandInAdUnit.h"
#include "services/AdManager.h"
#include "services/AdShell.h"
#include "services/FaceBookAds_Manager.h"
#include "shell/game_fixture.h"
#include "support/TempFolder.h"

namespace adtest {

// The user's data folder of one test (the analytics file, the device id, a shared picture):
// tests of one program run at the same time.
struct UserFolder {
    UserFolder() { engine::UserData::SetFolder(dir.Path()); }
    ~UserFolder() { engine::UserData::SetFolder(std::nullopt); }
    testsupport::TempFolder dir{"services_user"};
};

struct Reply {
    bool paid;
    int frame;
};

struct Notice {
    std::string text;
    std::function<void()> confirm;
    std::function<void()> cancel;
};

class AdScene {
public:
    // rewardBackends: the setting "ads.reward_backends"; play: what the player does.
    explicit AdScene(const std::string& rewardBackends, engine::StandInAdUnit::Play play = engine::StandInAdUnit::Play::Watch,
                     const std::string& interBackends = "mopub", bool loadFails = false) {
        engine::Settings::Set("ads.reward_backends", rewardBackends);
        engine::Settings::Set("ads.interstitial_backends", interBackends);
        engine::Random::InitState(gametest::kSeed);
        scene = GameScene::LoadNow();
        EXPECT_NE(scene, nullptr);
        // After the scene's build (its teardown resets the scripts); the first loads answer later.
        for (auto format : {engine::AdFormat::Rewarded, engine::AdFormat::Interstitial}) {
            engine::StandInAdUnit::Script& s = engine::StandInAdUnit::ScriptFor(format);
            s.play = play;
            s.seconds = 1.0f;
            s.loadFails = loadFails;
        }
        ads = AdManager::Instance;
        // The notice goes to the test, not to the screen.
        AdShell::ShowNotice = [this](const std::string& text, std::function<void()> confirm, std::function<void()> cancel) {
            notices.push_back({text, std::move(confirm), std::move(cancel)});
        };
        // The third backend loads only when a scene object asks.
        if (rewardBackends.find("audience") != std::string::npos) FaceBookAds_Manager::Instance->LoadRewardedVideo();
        backend.Step(5);  // the backends start and their first videos load
    }
    ~AdScene() { engine::Settings::Reset(); }

    // Asks for a rewarded video whose replies are recorded.
    bool Request(const std::string& location = "rewardbox") {
        return ads->Ad_Show([this](bool paid) { replies.push_back({paid, engine::Time::frameCount()}); },
                            [this](bool confirmed) { noticeAnswers.push_back(confirmed); }, FB_EVENT_NAME::AD,
                            FB_EVENT_PARAM_NAME::location, location);
    }
    int Paid() const {
        int n = 0;
        for (const Reply& r : replies) n += r.paid ? 1 : 0;
        return n;
    }

    UserFolder folder;
    gametest::FreshRun run;
    engine::HeadlessBackend backend;
    GameScene* scene = nullptr;
    AdManager* ads = nullptr;
    std::vector<Reply> replies;
    std::vector<bool> noticeAnswers;
    std::vector<Notice> notices;
};

}  // namespace adtest
