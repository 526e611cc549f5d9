// The sound service makes the sounds it is asked for: a known clip plays on a pooled audio
// source (once per frame), an unknown one only stays in the record, music cross-fades, and
// a full pool drops one-shot effects.
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"
#include "shell/stage/SoundManager.h"
#include "support/Recorded.h"

namespace {

class GameSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticResets::RunAll();
        backend = std::make_unique<engine::HeadlessBackend>();
        engine::AudioSystem::ClearPlayed();
        sound = SoundManager::Instance();
    }
    void TearDown() override { backend.reset(); }

    std::unique_ptr<engine::HeadlessBackend> backend;
    SoundManager* sound = nullptr;
};

TEST_F(GameSoundTest, AKnownClipPlaysOnAPooledSourceOncePerFrame) {
    ASSERT_TRUE(engine::AudioClips::Exists("drop"));
    sound->PlayEffect("drop");
    sound->PlayEffect("drop");
    sound->PlayEffect("no_such_clip");
    ASSERT_EQ(engine::AudioSystem::Played().size(), 1u);
    EXPECT_EQ(engine::AudioSystem::Played()[0].clip, "drop");
    EXPECT_EQ(engine::AudioSystem::Played()[0].object, "AuidoSource0");
    EXPECT_EQ(sound->AudioObjs().size(), static_cast<std::size_t>(SoundManager::MaxSound));
    EXPECT_TRUE(sound->AudioObjs()[0]->isPlaying());
    EXPECT_EQ(recorded::EffectClips(), (std::vector<std::string>{"drop", "no_such_clip"}));
    // Next frame the clip may start again, on the next idle source.
    backend->Step();
    sound->PlayEffect("drop");
    EXPECT_EQ(engine::AudioSystem::PlayCount("drop"), 2);
    EXPECT_EQ(engine::AudioSystem::Played().back().object, "AuidoSource1");
    sound->isEffect = false;
    sound->PlayEffect("popup");
    EXPECT_EQ(engine::AudioSystem::PlayCount("popup"), 0);
}

TEST_F(GameSoundTest, MusicCrossFadesFromTheOldTrackToTheNew) {
    engine::AudioClips::AddVirtual("test_music_a", 30.0f);
    engine::AudioClips::AddVirtual("test_music_b", 30.0f);
    sound->PlayBGM("test_music_a", true, false, 1.0f);
    engine::AudioSource* a = sound->BGMSource();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_FLOAT_EQ(a->volume, 1.0f);

    sound->PlayBGM("test_music_b", true, true, 1.0f);
    engine::AudioSource* b = sound->BGMSource();
    ASSERT_NE(b, nullptr);
    ASSERT_NE(a, b);
    EXPECT_FLOAT_EQ(b->volume, 0.0f);
    backend->StepSeconds(0.25f);
    EXPECT_GT(a->volume, 0.2f);
    EXPECT_LT(a->volume, 0.8f);
    EXPECT_FLOAT_EQ(b->volume, 0.0f);
    backend->StepSeconds(0.3f);
    EXPECT_FALSE(a->isPlaying());
    backend->StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(b->volume, 1.0f);
    EXPECT_TRUE(b->isPlaying());

    sound->StopBGM(false, 0.5f);
    EXPECT_FALSE(b->isPlaying());
    EXPECT_EQ(sound->BGMSource(), nullptr);
    EXPECT_EQ(sound->CurrentBGM(), "");
}

TEST_F(GameSoundTest, AFullPoolDropsOneShotsAndGivesALoopItsOwnSource) {
    for (int i = 0; i < SoundManager::MaxSound; ++i) {
        engine::AudioClips::AddVirtual("test_long_" + std::to_string(i), 30.0f);
        sound->PlayEffect("test_long_" + std::to_string(i));
    }
    engine::AudioClips::AddVirtual("test_extra", 1.0f);
    engine::AudioClips::AddVirtual("test_extra_loop", 1.0f);
    engine::Log::Capture log;
    sound->PlayEffect("test_extra");
    EXPECT_EQ(engine::AudioSystem::PlayCount("test_extra"), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    sound->PlayEffect("test_extra_loop", true);
    ASSERT_EQ(engine::AudioSystem::PlayCount("test_extra_loop"), 1);
    EXPECT_EQ(engine::AudioSystem::Played().back().object, "MaxSoundOver");
    // A clip that already played is skipped quietly when no source is free.
    backend->Step();
    sound->PlayEffect("test_long_0");
    EXPECT_EQ(engine::AudioSystem::PlayCount("test_long_0"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

}  // namespace
