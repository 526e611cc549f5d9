// The rules of the sound service that the match engine relies on.
#include <gtest/gtest.h>

#include <memory>

#include "platform/backend/HeadlessBackend.h"
#include "platform/core/StaticResets.h"
#include "shell/stage/SoundManager.h"
#include "support/Recorded.h"

// Checks which sound requests reach the log through the one shared manager. A repeat of an effect
// within a frame is dropped, a new frame allows it again, and a switched-off kind adds nothing.
TEST(SoundManager, EffectsPlayOncePerFrameAndMusicSwitchesOnlyWhenAllowed) {
    engine::StaticResets::RunAll();
    engine::HeadlessBackend backend;
    SoundManager* sound = SoundManager::Instance();
    EXPECT_EQ(SoundManager::Instance(), sound);
    EXPECT_EQ(sound->gameObject()->name(), "SoundManager");
    sound->PlayEffect("popup");
    sound->PlayEffect("popup");
    sound->PlayEffect("Warp");
    backend.Step();
    sound->PlayEffect("popup");
    EXPECT_EQ(recorded::EffectClips(), (std::vector<std::string>{"popup", "Warp", "popup"}));
    sound->isEffect = false;
    sound->PlayEffect("combo1");
    EXPECT_EQ(recorded::EffectClips().size(), 3u);

    sound->PlayBGM("play_bgm1", true, true);
    sound->PlayBGM("play_bgm1", true, true);
    EXPECT_EQ(sound->CurrentBGM(), "play_bgm1");
    sound->isBGM = false;
    sound->PlayBGM("intro_bgm");
    EXPECT_EQ(sound->CurrentBGM(), "play_bgm1");
    // Stopping works with music switched off. The four music calls add two entries to the three
    // effects, which makes five.
    sound->StopBGM(true, 0.5f);
    EXPECT_EQ(sound->CurrentBGM(), "");
    EXPECT_EQ(recorded::Sounds().size(), 5u);
}
