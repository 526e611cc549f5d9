// The stand-in's advertisement in the window: a rewarded video asked for during a stage
// covers the whole screen with its dark panel, its countdown and its close button, the game
// stands still under it, and the close button gives the game back and pays the video.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/sdk/ads/AdStandInScreen.h"
#include "platform/sdk/ads/StandInAdUnit.h"
#include "platform/ui/UIButton.h"
#include "services/AdManager.h"
#include "shell/StageRunner.h"
#include "shell/game_fixture.h"

namespace {

SDL_Color PixelAt(SDL_Surface* s, int x, int y) {
    Uint32 v = 0;
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    std::memcpy(&v, p, s->format->BytesPerPixel);
    SDL_Color c{};
    SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

TEST(AdWindow, TheVideoCoversTheGameWhichStandsStillUntilItsCloseButton) {
    gametest::FreshRun run;
    engine::Settings::Set("ads.reward_backends", "mopub");
    engine::SdlBackendOptions options;
    options.offscreen = true;
    engine::SdlBackend backend(options);
    ASSERT_TRUE(backend.ok());
    engine::Random::InitState(gametest::kSeed);
    GameScene* scene = GameScene::LoadNow();
    ASSERT_NE(scene, nullptr);
    engine::StandInAdUnit::ScriptFor(engine::AdFormat::Rewarded).seconds = 1.0f;
    scene->runner->GameStart(1);
    backend.Step(90);
    int paid = 0;
    ASSERT_TRUE(AdManager::Instance->Ad_Show([&](bool done) { paid += done ? 1 : 0; }, {}, FB_EVENT_NAME::AD,
                                             FB_EVENT_PARAM_NAME::location, "rewardbox"));
    backend.Step(20);
    const float gameTime = engine::Time::time();
    const auto file = std::filesystem::temp_directory_path() / "ad_window_test.png";
    ASSERT_TRUE(backend.SaveScreenshot(file.string()));
    backend.Step(60);
    EXPECT_EQ(engine::Time::time(), gameTime) << "the game's clock stands under the advertisement";
    EXPECT_EQ(paid, 0);

    SDL_Surface* shot = IMG_Load(file.string().c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    // The board's middle lies under the dark panel.
    const SDL_Color under = PixelAt(shot, 360, 1100);
    EXPECT_LT(under.r + under.g + under.b, 3 * 40) << int(under.r) << "," << int(under.g) << "," << int(under.b);
    SDL_FreeSurface(shot);

    engine::GameObject* close = engine::GameObject::Find("AdStandIn/Frame/Close");
    ASSERT_NE(close, nullptr);
    close->GetComponent<engine::UIButton>()->Click();
    backend.Step(5);
    EXPECT_EQ(engine::AdStandInScreen::Instance.get(), nullptr);
    EXPECT_EQ(paid, 1);
    EXPECT_GT(engine::Time::time(), gameTime);
    engine::Settings::Reset();
}

}  // namespace
