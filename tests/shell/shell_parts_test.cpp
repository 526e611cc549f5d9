// The small shell components: the busy overlay's indicators, the UI root's fit rule, the
// font by language, the jelly-monster blocker's edges and the debug overlays' texts.
#include <gtest/gtest.h>

#include "platform/backend/HeadlessBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticResets.h"
#include "shell/FitController.h"
#include "shell/HUDFPS.h"
#include "shell/TempUtility.h"
#include "shell/TextLocalization.h"
#include "shell/stage/Loading.h"
#include "shell/stage/SoundPlayer.h"
#include "shell/stage/UIBlock.h"
#include "shell/stage/StageLibrary.h"
#include "support/Recorded.h"

// Checks small shell components one at a time, without loading the game scene. Rules that are
// plain calculations, such as fit, fonts, edges and overlay texts, are called directly with
// numbers. Cases that need live objects first reset the statics, then create a backend, and only
// then build the component by hand.
TEST(ShellParts, TheBusyOverlayHidesWithoutTouchingItsIndicators) {
    engine::StaticResets::RunAll();
    engine::HeadlessBackend backend;
    engine::GameObject* go = engine::GameObject::Create("Loading");
    auto* overlay = go->AddComponent<Loading>();
    // The indicators are children of root, so hiding root hides them both while their own active
    // flags keep their values.
    overlay->root = engine::GameObject::Create("Root", go);
    overlay->loading1 = engine::GameObject::Create("Circle", overlay->root.get());
    overlay->loading2 = engine::GameObject::Create("Icon", overlay->root.get());
    overlay->SetShow(true, LoadingType::Icon);
    EXPECT_TRUE(overlay->m_isShow);
    EXPECT_FALSE(overlay->loading1->activeSelf());
    EXPECT_TRUE(overlay->loading2->activeSelf());
    // Circle is passed on purpose: if hiding applied the type, loading1 would turn on and loading2
    // off.
    overlay->SetShow(false, LoadingType::Circle);
    EXPECT_FALSE(overlay->root->activeSelf());
    EXPECT_FALSE(overlay->m_isShow);
    EXPECT_FALSE(overlay->loading1->activeSelf());  // as the icon left them
    EXPECT_TRUE(overlay->loading2->activeSelf());
}

TEST(ShellParts, TheFitRuleComparesRatiosWithATolerance) {
    const std::vector<engine::Vector2> ratios = {{3, 4}};
    struct Case {
        float w, h;
        bool byHeight;
    };
    // The listed ratio is 3 / 4 = 0.75. 1536 / 2048 is exactly that, 1535 / 2048 is about 0.7495
    // and already falls outside the tolerance, and 720 / 1280 = 0.5625 is far off.
    for (const Case& c : {Case{3, 4, true}, Case{1536, 2048, true}, Case{1535, 2048, false}, Case{720, 1280, false}}) {
        EXPECT_EQ(FitController::FitsByHeight(c.w, c.h, ratios), c.byHeight) << c.w << "x" << c.h;
    }
    // A screen of no size has no ratio and must answer false.
    EXPECT_FALSE(FitController::FitsByHeight(0, 0, ratios));
}

TEST(ShellParts, FontsByLanguage) {
    EXPECT_EQ(FontManager::FontFor(0), FontManager::CjkFont);  // the sans face has no Hangul
    EXPECT_EQ(FontManager::FontFor(1), FontManager::SansFont);
    EXPECT_EQ(FontManager::FontFor(3), FontManager::CjkFont);
    EXPECT_EQ(FontManager::FontFor(7), "");  // Russian: the label's own font
}

TEST(ShellParts, TheBlockerFramesTheRowsThatHoldCells) {
    const float y0 = 2.0f;
    // With a count of 0 the frame runs from 2.36 down to -4.12, a height of 6.48 or nine rows of
    // 0.72. Each row counted moves its edge inward by 0.72: a top count of 2 gives 0.92, and a
    // bottom count of 1 gives -3.4.
    EXPECT_NEAR(UIBlock::TopEdge(y0, 0), y0 + 0.36f, 1e-5f);
    EXPECT_NEAR(UIBlock::BottomEdge(y0, 0), y0 - 6.12f, 1e-5f);
    EXPECT_NEAR(UIBlock::TopEdge(y0, 2), y0 + 0.36f - 1.44f, 1e-5f);
    EXPECT_NEAR(UIBlock::BottomEdge(y0, 1), y0 - 6.12f + 0.72f, 1e-5f);
}

TEST(ShellParts, DebugOverlayTexts) {
    // The frame time is in seconds: 0.016 s is 16.0 ms, and its inverse of about 62.5 is shown as
    // 62.
    EXPECT_EQ(tempAppInfo::FpsText(0.016f), "16.0 ms (62 fps)");
    EXPECT_EQ(HUDFPS::FpsText(59.5f), "59.50 FPS");
    // The clock is one shared instance, so both times are set before the difference is read: 4.0 -
    // 1.5 = 2.5.
    tempUtility& clock = tempUtility::Instance();
    clock.setLoadingTimeStart(1.5f);
    clock.setEndLoadingTime(4.0f);
    EXPECT_FLOAT_EQ(clock.getLoadingTime(), 2.5f);
}

TEST(ShellParts, ASoundPlayerPlaysItsClipWhenEnabledAfterItsDelay) {
    engine::StaticResets::RunAll();
    engine::HeadlessBackend backend;
    StageLibrary::Register();
    engine::GameObject* go = engine::GameObject::Create("Sound");
    // The object sleeps while the clip and delay are filled in, so that both are in place when it
    // is enabled, which is when the delay starts.
    go->SetActive(false);
    auto* player = go->AddComponent<SoundPlayer>();
    player->ClipName = "popup";
    player->Delay = 0.5f;
    go->SetActive(true);
    EXPECT_TRUE(recorded::EffectClips().empty());
    // Goes 0.05 s past the delay, about three frames. Comparing the whole list then also shows
    // that the clip played just once.
    backend.StepSeconds(0.55f);
    EXPECT_EQ(recorded::EffectClips(), std::vector<std::string>{"popup"});
}
