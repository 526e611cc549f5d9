// SdlAudioOutput: plays clips through SDL_mixer (32 channels, 44.1 kHz stereo). Clips are
// loaded on first use and kept. Without an audio device (or with SDL_AUDIODRIVER=dummy)
// it still opens and plays silently; when it cannot open at all, Open() fails and the game
// stays silent.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioOutput : public AudioOutput {
public:
    static constexpr int kChannels = 32;

    SdlAudioOutput() = default;
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool Open();
    void Preload(const AudioClip& clip) override;
    void Close();

    std::uint64_t Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(std::uint64_t voice) override;
    void SetVolume(std::uint64_t voice, float volume) override;
    void Pause(std::uint64_t voice) override;
    void Resume(std::uint64_t voice) override;
    void PauseAll(bool paused) override;

private:
    int ChannelOf(std::uint64_t voice) const;
    Mix_Chunk* Chunk(const AudioClip& clip);

    bool m_Open = false;
    bool m_StartedAudio = false;
    std::map<std::string, Mix_Chunk*> m_Chunks;
    std::vector<std::uint64_t> m_ChannelVoice = std::vector<std::uint64_t>(kChannels, 0);
    std::uint64_t m_NextVoice = 1;
};

}  // namespace engine
