// Audio sources: "is playing" follows the clip length on the engine clock, headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "render_fixture.h"

using namespace engine;

namespace {

// Records what reaches the device.
class FakeOutput : public AudioOutput {
public:
    struct Voice {
        std::string clip;
        float volume;
        bool loop;
        bool stopped = false;
    };
    // Not owned. AudioSystem takes over the output object, so the test keeps the list itself and
    // can read it afterwards.
    std::vector<Voice>* voices;
    explicit FakeOutput(std::vector<Voice>* v) : voices(v) {}
    std::uint64_t Play(const AudioClip& clip, float volume, bool loop) override {
        voices->push_back({clip.name, volume, loop});
        // The handle is the new size of the list, so voices count from 1 and the other methods
        // subtract 1 to find the entry.
        return voices->size();
    }
    void Stop(std::uint64_t voice) override { (*voices)[voice - 1].stopped = true; }
    void SetVolume(std::uint64_t voice, float volume) override { (*voices)[voice - 1].volume = volume; }
    void Pause(std::uint64_t) override {}
    void Resume(std::uint64_t) override {}
    void PauseAll(bool) override {}
};

// A minimal Ogg page: header, segment table and payload (the reader ignores the checksum).
std::string OggPage(std::uint64_t granule, std::uint32_t serial, const std::string& payload) {
    std::string page = std::string("OggS", 4) + '\0' + '\0';
    // Multi-byte numbers are written with the lowest byte first.
    for (int i = 0; i < 8; ++i) page += static_cast<char>((granule >> (8 * i)) & 0xff);
    for (int i = 0; i < 4; ++i) page += static_cast<char>((serial >> (8 * i)) & 0xff);
    page += std::string(8, '\0');  // sequence number and checksum
    std::string segments;
    size_t left = payload.size();
    do {
        // A packet's length is split into steps of up to 255, and a step below 255 ends it: 300
        // bytes give 255 and 45. Exactly 255 bytes give 255 and 0, which is why the loop goes on
        // after a full step.
        size_t n = std::min<size_t>(left, 255);
        segments += static_cast<char>(n);
        left -= n;
    } while (left > 0 || static_cast<unsigned char>(segments.back()) == 255);
    // The number of segments is a single byte, so this helper suits payloads of up to 255
    // segments.
    page += static_cast<char>(segments.size());
    return page + segments + payload;
}

// The Vorbis identification packet: type 1, "vorbis", version, channels, rate, bit rates,
// block sizes, framing bit.
std::string VorbisId(int channels, std::uint32_t rate) {
    // The length is passed explicitly to take the type byte and the six letters, 7 bytes in all.
    std::string p = std::string("\x01vorbis", 7) + std::string(4, '\0') + static_cast<char>(channels);
    for (int i = 0; i < 4; ++i) p += static_cast<char>((rate >> (8 * i)) & 0xff);
    return p + std::string(12, '\0') + "\xb8\x01";
}

class AudioSourceTest : public render_test::EngineFixture {
protected:
    void TearDown() override {
        // Drops the fake output before the base tears down. It points at a list local to the test
        // body, which is gone by now, so a stop sent to it during the teardown would touch dead
        // memory.
        AudioSystem::SetOutput(nullptr);
        render_test::EngineFixture::TearDown();
    }
    AudioSource* MakeSource(const std::string& clip) {
        auto* src = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        src->clip = AudioClips::Find(clip);
        return src;
    }
};

TEST_F(AudioSourceTest, ClipLengthsComeFromTheWavHeaders) {
    const AudioClip* drop = AudioClips::Find("drop");
    ASSERT_NE(drop, nullptr);
    // Lengths are whole microseconds, so they can be compared exactly: 0.10 s is 100000.
    EXPECT_EQ(drop->lengthMicros, 100000);  // 0.10 s synthesised
    EXPECT_EQ(drop->sampleRate, 44100);
    EXPECT_EQ(drop->channels, 1);
    const AudioClip* boom = AudioClips::Find("timebomb_explode");
    ASSERT_NE(boom, nullptr);
    EXPECT_EQ(boom->lengthMicros, 1100000);
}

TEST_F(AudioSourceTest, OggLengthsComeFromTheLastPage) {
    auto dir = std::filesystem::temp_directory_path() / "audio_ogg_test";
    std::filesystem::create_directories(dir);
    // A granule position with all bits set marks a page on which no packet ends, so it says
    // nothing about the length.
    const std::uint64_t kNoPacketEnds = ~0ull;
    struct Case {
        const char* name;
        std::string bytes;
        bool readable;
        std::int64_t micros;
    };
    const std::string id = OggPage(0, 7, VorbisId(2, 44100));
    const std::string audio(300, 'x');  // more than one segment
    // The length is the last usable granule position divided by the rate: 88200 / 44100 is 2 s.
    // For 44101 it is 1000022.68 microseconds, rounded to 1000023. The 999999 belongs to stream 8,
    // not 7, and would give over 22 s if it were counted.
    const Case cases[] = {
        {"plain", id + OggPage(22050, 7, audio) + OggPage(88200, 7, audio), true, 2000000},
        // A last page on which no packet ends and a page of another stream are skipped.
        {"tail pages", id + OggPage(44101, 7, audio) + OggPage(kNoPacketEnds, 7, audio) + OggPage(999999, 8, "y"),
         true, 1000023},
        {"no length", id + OggPage(kNoPacketEnds, 7, audio), false, 0},
        {"not vorbis", OggPage(0, 7, std::string("OpusHead", 8) + std::string(11, '\0')), false, 0},
        {"no rate", OggPage(0, 7, VorbisId(2, 0)) + OggPage(100, 7, audio), false, 0},
        {"cut short", id.substr(0, 20), false, 0},
        {"a wav", "RIFF\x10\0\0\0WAVEjunk", false, 0},
    };
    for (const Case& c : cases) {
        auto file = dir / "track.ogg";
        // Each case overwrites the same file, and truncating keeps bytes of a longer earlier case
        // from staying behind.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        AudioClip clip;
        EXPECT_EQ(AudioClips::ReadOggInfo(file, clip), c.readable) << c.name;
        // For an unreadable file only the refusal is checked, not what the clip holds afterwards.
        if (!c.readable) continue;
        EXPECT_EQ(clip.lengthMicros, c.micros) << c.name;
        EXPECT_EQ(clip.sampleRate, 44100) << c.name;
        EXPECT_EQ(clip.channels, 2) << c.name;
        EXPECT_EQ(clip.file, file) << c.name;
    }
    std::filesystem::remove_all(dir);
}

TEST_F(AudioSourceTest, PlaysForTheClipLengthThenStops) {
    AudioSource* src = MakeSource("drop");  // 0.1 s: 6 frames at 1/60 s
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(AudioSystem::PlayCount("drop"), 1);
    // Each play is logged with the frame in which it was started.
    EXPECT_EQ(AudioSystem::Played().back().frame, Time::frameCount());
    backend->Step(5);  // 0.0833 s
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 5.0f / 60.0f, 1e-4);
    // The sixth frame lands exactly on the clip's length, and that already counts as finished.
    backend->Step(1);  // exactly 0.1 s
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(AudioSystem::playingCount(), 0);

    src->loop = true;
    src->Play();
    // 63 frames are 1.05 s. After ten rounds of 0.1 s, 0.05 s remain, and time() must give this
    // position within the round, not the total.
    backend->Step(63);  // 1.05 s: ten rounds and a half
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.05f, 1e-4);
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, PauseDeactivationAndReplay) {
    AudioSource* src = MakeSource("bomb");  // 0.7 s
    src->Play();
    backend->Step(6);
    src->Pause();
    EXPECT_FALSE(src->isPlaying());
    // 120 frames are 2 s, far more than the 0.7 s clip. If paused time counted, the sound would be
    // over and not at 0.1 s.
    backend->Step(120);  // paused time does not count
    src->UnPause();
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.1f, 1e-4);
    src->gameObject()->SetActive(false);
    // Deactivating the object ends the sound, so Play has to be called again once it is active.
    EXPECT_FALSE(src->isPlaying());
    src->gameObject()->SetActive(true);
    src->Play();  // restarts from the beginning
    EXPECT_FLOAT_EQ(src->time(), 0.0f);
    // Play without a clip is allowed and leaves the source silent, even though it was playing just
    // before.
    src->clip = nullptr;
    src->Play();
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, DeviceGetsPlaysVolumeChangesAndStops) {
    std::vector<FakeOutput::Voice> voices;
    // From here on each play, volume change and stop is written to the local list.
    AudioSystem::SetOutput(std::make_unique<FakeOutput>(&voices));
    AudioSource* music = MakeSource("bonus_time");
    music->loop = true;
    music->volume = 0.5f;
    music->Play();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].clip, "bonus_time");
    EXPECT_TRUE(voices[0].loop);
    music->volume = 0.25f;
    // Assigning the volume only changes a field; the device learns of it during the next frame.
    backend->Step();
    EXPECT_FLOAT_EQ(voices[0].volume, 0.25f);
    music->mute = true;
    backend->Step();
    // Muting sends a volume of 0 to the same voice rather than stopping it.
    EXPECT_FLOAT_EQ(voices[0].volume, 0.0f);
    GameObject::Destroy(music->gameObject());
    // The stop is checked after a frame has run, once the destruction has been carried out.
    backend->Step();
    EXPECT_TRUE(voices[0].stopped);
}

TEST_F(AudioSourceTest, DamagedSoundFilesAreLoggedAndLeftOut) {
    auto dir = std::filesystem::temp_directory_path() / "audio_clip_test";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "broken.wav", std::ios::binary) << "RIFF\x10\0\0\0WAVEjunk";
    std::ofstream(dir / "short.wav", std::ios::binary) << "RI";
    std::ofstream(dir / "tune.ogg", std::ios::binary) << "OggS";
    {
        Log::Capture cap;
        // The folder is read during this call, so the capture has to be open before it.
        AudioClips::SetExtraFolder(dir);
        EXPECT_TRUE(cap.Contains("broken.wav", LogLevel::Error));
        EXPECT_TRUE(cap.Contains("short.wav", LogLevel::Error));
        EXPECT_TRUE(cap.Contains("tune.ogg", LogLevel::Error));
    }
    EXPECT_FALSE(AudioClips::Exists("broken"));
    EXPECT_FALSE(AudioClips::Exists("tune"));
    // A damaged extra folder does not affect the clips that were there before.
    EXPECT_TRUE(AudioClips::Exists("drop"));
    {
        Log::Capture cap;
        // Looking up a clip that was left out gives null and a new error with its name. The fresh
        // capture makes sure the message comes from this lookup and not from the loading.
        EXPECT_EQ(AudioClips::Find("broken"), nullptr);
        EXPECT_TRUE(cap.Contains("broken", LogLevel::Error));
    }
    // The clip library is shared between tests, so the extra folder is taken out again before its
    // files are deleted.
    AudioClips::SetExtraFolder({});
    std::filesystem::remove_all(dir);
}

}  // namespace
