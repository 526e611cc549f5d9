// AudioSystem: where audio sources send their sound, and the record of what was played.
//
// The output is what makes sound: none when headless (the default), the SDL_mixer output
// with a window (platform/backend/sdl/SdlAudioOutput.h). Whatever the output, every play is recorded (the last
// few thousand), so tests assert on "which clips played, when, how loud" without a device.
// Install() (done by the first Play) adds the per-frame step that ends sources whose clip
// has run out and passes volume changes to the output; how long a clip plays comes from its length (AudioClip.h),
// so "is playing" is the same with and without a device.
#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace engine {

struct AudioClip;
class AudioSource;

struct PlayedSound {
    std::string clip;
    float volume = 1.0f;
    bool loop = false;
    int frame = 0;                 // Time::frameCount() when it started
    std::int64_t timeMicros = 0;   // Time::unscaledTimeMicros() when it started
    std::string object;            // the source's object
};

// A sound device. Voice ids are never 0.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual std::uint64_t Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(std::uint64_t voice) = 0;
    virtual void SetVolume(std::uint64_t voice, float volume) = 0;
    virtual void Pause(std::uint64_t voice) = 0;
    virtual void Resume(std::uint64_t voice) = 0;
    // The whole device (application pause).
    virtual void PauseAll(bool paused) = 0;
    // Loads and decodes the clip ahead of its first play (long music tracks); nothing by default.
    virtual void Preload(const AudioClip& clip) {}
};

class AudioSystem {
public:
    // Adds the per-frame step to the engine's render phase. Idempotent.
    static void Install();
    // Runs the per-frame step now.
    static void Tick();

    // The output (null: silent). Sources already playing keep their old voices silent.
    static void SetOutput(std::unique_ptr<AudioOutput> output);
    static AudioOutput* output();

    // The record of plays, oldest first.
    static const std::deque<PlayedSound>& Played();
    static void ClearPlayed();
    // How many plays of that clip are recorded.
    static int PlayCount(const std::string& clip);
    static void RecordPlay(const PlayedSound& played);

    // Sources that are playing (the per-frame step's list).
    static void AddPlaying(AudioSource* source);
    static void RemovePlaying(AudioSource* source);
    static int playingCount();

    // The application went to the background or came back: the device pauses or resumes
    // (the sources' clocks keep to the engine's unscaled time).
    static void SetPaused(bool paused);
};

}  // namespace engine
