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

// These tests drive the sound manager directly and read the outcome from three places: the audio
// system's list of started clips, the manager's own pool of sources, and the recorded list of
// requested effects. A request can appear in the record without a sound being started, which is
// why both are checked. Fades and the once-per-frame rule depend on frames, so the tests step the
// backend between requests.
class GameSoundTest : public ::testing::Test {
protected:
    // Static state outlives a test, so it is reset and the played list emptied first; otherwise
    // sounds of an earlier test would spoil the counts. The manager is fetched after the reset so
    // that the pointer belongs to this test.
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
    // Same clip in the same frame: this request starts nothing and leaves no second entry in the
    // record either, as the list of two names below shows.
    sound->PlayEffect("drop");
    sound->PlayEffect("no_such_clip");
    ASSERT_EQ(engine::AudioSystem::Played().size(), 1u);
    EXPECT_EQ(engine::AudioSystem::Played()[0].clip, "drop");
    // The spelling is that of the source object's name and has to match it exactly.
    EXPECT_EQ(engine::AudioSystem::Played()[0].object, "AuidoSource0");
    EXPECT_EQ(sound->AudioObjs().size(), static_cast<std::size_t>(SoundManager::MaxSound));
    EXPECT_TRUE(sound->AudioObjs()[0]->isPlaying());
    EXPECT_EQ(recorded::EffectClips(), (std::vector<std::string>{"drop", "no_such_clip"}));
    EXPECT_EQ(sound->AudioObjs().size(), static_cast<std::size_t>(SoundManager::MaxSound));
    // Next frame the clip may start again, on the next idle source.
    backend->Step();
    sound->PlayEffect("drop");
    EXPECT_EQ(engine::AudioSystem::PlayCount("drop"), 2);
    // One frame later the first source is still busy with the first drop, so the second start
    // lands on the next one.
    EXPECT_EQ(engine::AudioSystem::Played().back().object, "AuidoSource1");
    // With effects switched off a known clip must not start, even in a frame where it has not been
    // asked for yet.
    sound->isEffect = false;
    sound->PlayEffect("popup");
    EXPECT_EQ(engine::AudioSystem::PlayCount("popup"), 0);
}

TEST_F(GameSoundTest, MusicCrossFadesFromTheOldTrackToTheNewIn102Hundredths) {
    // Thirty seconds outlasts the whole test, so a track that falls silent was stopped by the
    // manager and did not simply run out.
    engine::AudioClips::AddVirtual("test_music_a", 30.0f);
    engine::AudioClips::AddVirtual("test_music_b", 30.0f);
    sound->PlayBGM("test_music_a", true, false, 1.0f);
    engine::AudioSource* a = sound->BGMSource();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_FLOAT_EQ(a->volume, 1.0f);

    sound->PlayBGM("test_music_b", true, true, 1.0f);
    EXPECT_TRUE(sound->isFading);
    // The fade runs in two halves. At 0.25 s the old track is about halfway down; at 0.55 s the
    // new one has just started and is still below 0.2; at 1.05 s it has reached full volume. The
    // last 0.05 s leaves a frame for the fading flag to drop.
    backend->StepSeconds(0.25f);
    EXPECT_GT(a->volume, 0.2f);
    EXPECT_LT(a->volume, 0.8f);
    EXPECT_EQ(sound->BGMSource(), nullptr);  // the new track starts once the old is silent
    backend->StepSeconds(0.3f);
    engine::AudioSource* b = sound->BGMSource();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->clip->name, "test_music_b");
    EXPECT_LT(b->volume, 0.2f);
    backend->StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(b->volume, 1.0f);
    EXPECT_TRUE(b->isPlaying());
    backend->StepSeconds(0.05f);
    EXPECT_FALSE(sound->isFading);

    // With false the stop takes effect at once in spite of the 0.5: no frame is stepped before the
    // checks.
    sound->StopBGM(false, 0.5f);
    EXPECT_FALSE(b->isPlaying());
    EXPECT_EQ(sound->BGMSource(), nullptr);
    EXPECT_EQ(sound->CurrentBGM(), "");
}

// A third track asked for while a cross-fade is still under way wins, whether the second
// track had started yet or not.
TEST_F(GameSoundTest, ACrossFadeInterruptedByAThirdTrackEndsOnTheThird) {
    for (const char* name : {"test_music_a", "test_music_b", "test_music_c"}) engine::AudioClips::AddVirtual(name, 30.0f);
    // Going by the timing of the cross-fade test, 0.3 s falls while the first track is still
    // fading out and the second has no source yet, and 0.7 s falls while the second is already
    // fading in.
    for (float interruptAt : {0.3f, 0.7f}) {
        // The first round leaves the third track playing, so the second round has to start from
        // silence.
        sound->StopBGM(false, 0.0f);
        sound->PlayBGM("test_music_a", true, false, 1.0f);
        sound->PlayBGM("test_music_b", true, true, 1.0f);
        backend->StepSeconds(interruptAt);
        sound->PlayBGM("test_music_c", true, true, 1.0f);
        // Longer than a complete cross-fade, so whatever is still playing afterwards is the final
        // state.
        backend->StepSeconds(2.0f);
        EXPECT_EQ(sound->CurrentBGM(), "test_music_c") << interruptAt;
        ASSERT_NE(sound->BGMSource(), nullptr);
        EXPECT_EQ(sound->BGMSource()->clip->name, "test_music_c");
        EXPECT_FLOAT_EQ(sound->BGMSource()->volume, 1.0f);
        int playing = 0;
        // Counts over the whole pool, because a source forgotten by the interrupted fade would
        // play on unnoticed beside the right one.
        for (const auto& source : sound->AudioObjs()) playing += source->isPlaying() ? 1 : 0;
        EXPECT_EQ(playing, 1) << interruptAt;
        EXPECT_FALSE(sound->isFading);
    }
}

TEST_F(GameSoundTest, AnUnknownClipLogsOnceAndPlaysNothing) {
    engine::Log::Capture log;
    sound->PlayEffect("no_such_clip");
    // A new frame, so the silence of the second request cannot be put down to the once-per-frame
    // rule.
    backend->Step();
    sound->PlayEffect("no_such_clip");
    sound->PlayBGM("no_such_music", true, false, 1.0f);
    sound->PlayBGM("no_such_music", true, false, 1.0f);
    // Four requests but two names: one error for the effect and one for the music.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_EQ(engine::AudioSystem::Played().size(), 0u);
    EXPECT_EQ(sound->BGMSource(), nullptr);
}

// Every clip the game asks for by name exists.
TEST_F(GameSoundTest, EveryClipTheGamePlaysExists) {
    // The list is kept by hand: a clip name newly used in the game has to be added here to be
    // covered.
    const char* clips[] = {
        "intro_bgm", "play_bgm1", "play_bgm2", "clear_bgm", "movehurryup", "popup", "reward", "gameover",
        "button_click", "play_click", "buy", "coin", "hiscore", "star1", "star2", "star3", "star_c", "clear", "clear1",
        "ClearGlimmet", "move_make", "4m", "5m", "6m", "slate_find", "magicbook_color_change", "tm", "drop", "shuffle",
        "blockchange", "object_down", "combo1", "combo2", "combo3", "combo4", "line", "line_ready", "bigLineSound",
        "bigshot", "bomb", "bomb2", "bomb_in", "bomb_on", "lightning", "lightning1", "rainbow_rainbow",
        "butterfly_ready", "owl", "owl1", "StageThunder", "bonus_time", "Warp", "cre_candy2", "bigGlimmet_destroy1",
        "bigGlimmet_destroy2", "timebomb_ticking", "timebomb_explode", "timebomb_destroy", "spiral_destroy",
        "cage_destroy", "ice_crush", "icecream_removed", "cracker_destroy", "coinbox_destroy", "bottle_destroy",
        "holycup_destroy", "defense_destroy", "defense_destroy1", "jam", "w_crush", "y_crush", "bear_jump",
        "bear_goal", "bear_destroy", "jellymon_jump", "jellymon_eat", "icecream_grows", "mcolor"};
    // An expectation rather than an assert, so one run names all the missing clips.
    for (const char* clip : clips) EXPECT_TRUE(engine::AudioClips::Exists(clip)) << clip;
}

TEST_F(GameSoundTest, AFullPoolDropsOneShotsAndGivesALoopItsOwnSource) {
    // The names must differ because a clip starts only once per frame, and the clips are long so
    // that no source becomes idle during the test.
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
    // A loop is not dropped like the one-shot above: it gets a source outside the pool, named
    // MaxSoundOver.
    sound->PlayEffect("test_extra_loop", true);
    ASSERT_EQ(engine::AudioSystem::PlayCount("test_extra_loop"), 1);
    EXPECT_EQ(engine::AudioSystem::Played().back().object, "MaxSoundOver");
    // A clip that already played is skipped quietly when no source is free.
    backend->Step();
    sound->PlayEffect("test_long_0");
    EXPECT_EQ(engine::AudioSystem::PlayCount("test_long_0"), 1);
    // The dropped one-shot logged the first error and the loop's overflow the second, so this last
    // request added none.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

}  // namespace
