/*
 * Connects the end-of-stage popups to the engine by name and gives the continue popup its table of
 * advertisement and stage functions. Register enters the component classes first, then lets the
 * three popup classes register their own handlers, and finishes with InstallContinueAds. The
 * functions in the table look up their manager at each call, so they hold no pointer from the time
 * of registration.
 */
#include "shell/result/EndOfStage.h"

#include <utility>

#include "meta/StageItemManager.h"
#include "platform/layout/UIComponents.h"
#include "services/AdManager.h"
#include "shell/result/GameOverPop.h"
#include "shell/result/GameResultPop.h"
#include "shell/result/StageClearPop.h"
#include "shell/stage/GameContinuePop.h"

namespace {
void InstallContinueAds() {
    GameContinuePop::Ads.IsAdReady = [] {
        const AdManager* ads = AdManager::Instance;
        return ads != nullptr && ads->IsAdReady();
    };
    GameContinuePop::Ads.ShowVideo = [](std::function<void(bool)> complete, std::function<void(bool)> notice) {
        AdManager* ads = AdManager::Instance;
        // Without an AdManager the video counts as not started, and neither callback is called.
        if (ads == nullptr) return false;
        return ads->Ad_Show(std::move(complete), std::move(notice), FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location,
                            "continue");
    };
    GameContinuePop::Ads.ShowBanner = [](bool on) { AdManager::ShowBanner(on); };
    GameContinuePop::Ads.NowPlayStage = [] { return StageItemManager::Instance()->nowplaystage; };
}
}  // namespace

void EndOfStage::Register() {
    engine::UIComponents::Register<StageClearPop>("StageClearPop");
    engine::UIComponents::Register<StageClearCharacter>("StageClearCharacter");
    engine::UIComponents::Register<GameResultPop>("GameResultPop");
    engine::UIComponents::Register<ResultStarAni>("ResultStarAni");
    engine::UIComponents::Register<GameOverPop>("GameOverPop");
    StageClearPop::RegisterMethods();
    GameResultPop::RegisterMethods();
    GameOverPop::RegisterMethods();
    InstallContinueAds();
}
