/*
 * Plays clips through SDL_mixer, keeping a decoded chunk per clip name and a voice id per mixer
 * channel. Open must succeed before Play makes a sound; the id Play returns is turned back into a
 * channel by ChannelOf. An id that no longer owns a channel is ignored, so callers may keep one
 * after its sound has ended.
 */
#include "platform/backend/sdl/SdlAudioOutput.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace engine {

namespace {
// Half volume gives 64 of SDL_mixer's 128; values out of range are clamped, so 1.5 gives 128.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

SdlAudioOutput::~SdlAudioOutput() { Close(); }

bool SdlAudioOutput::Open() {
    if (m_Open) return true;
    // Audio started elsewhere is left running: m_StartedAudio records whether Close, or a failed
    // open below, has to shut the subsystem down.
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("SdlAudioOutput: no audio: ") + SDL_GetError());
            return false;
        }
        m_StartedAudio = true;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("SdlAudioOutput: cannot open the audio device: ") + Mix_GetError());
        if (m_StartedAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_StartedAudio = false;
        return false;
    }
    Mix_AllocateChannels(kChannels);
    m_Open = true;
    return true;
}

void SdlAudioOutput::Close() {
    if (!m_Open) return;
    // Order matters: channels stop before their chunks are freed, and chunks are freed while the
    // mixer is still open.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : m_Chunks) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    m_Chunks.clear();
    Mix_CloseAudio();
    if (m_StartedAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_StartedAudio = false;
    m_Open = false;
}

void SdlAudioOutput::Preload(const AudioClip& clip) {
    if (m_Open) (void)Chunk(clip);
}

Mix_Chunk* SdlAudioOutput::Chunk(const AudioClip& clip) {
    auto it = m_Chunks.find(clip.name);
    if (it != m_Chunks.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (!clip.file.empty()) {
        chunk = Mix_LoadWAV(clip.file.string().c_str());
        if (!chunk) Log::Error("SdlAudioOutput: cannot load " + clip.file.string() + ": " + Mix_GetError());
    }
    // A failed load is stored as null too, so it is logged once and not tried again until Close
    // clears the cache.
    m_Chunks[clip.name] = chunk;
    return chunk;
}

int SdlAudioOutput::ChannelOf(std::uint64_t voice) const {
    // Stop writes 0 into a channel's slot, so without this test voice 0 would match it.
    if (voice == 0) return -1;
    for (int c = 0; c < kChannels; ++c) {
        if (m_ChannelVoice[static_cast<size_t>(c)] == voice) return c;
    }
    return -1;
}

std::uint64_t SdlAudioOutput::Play(const AudioClip& clip, float volume, bool loop) {
    if (!m_Open) return 0;
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;  // every channel busy: the sound is dropped
    Mix_Volume(channel, MixVolume(volume));
    std::uint64_t voice = m_NextVoice++;
    // Replaces the id of a finished sound: if voice 5 ended here and 9 takes over, Stop(5) finds
    // no channel and leaves 9 playing.
    m_ChannelVoice[static_cast<size_t>(channel)] = voice;
    return voice;
}

void SdlAudioOutput::Stop(std::uint64_t voice) {
    int c = ChannelOf(voice);
    if (c < 0) return;
    Mix_HaltChannel(c);
    m_ChannelVoice[static_cast<size_t>(c)] = 0;
}

void SdlAudioOutput::SetVolume(std::uint64_t voice, float volume) {
    int c = ChannelOf(voice);
    if (c >= 0) Mix_Volume(c, MixVolume(volume));
}

void SdlAudioOutput::Pause(std::uint64_t voice) {
    int c = ChannelOf(voice);
    if (c >= 0) Mix_Pause(c);
}

void SdlAudioOutput::Resume(std::uint64_t voice) {
    int c = ChannelOf(voice);
    if (c >= 0) Mix_Resume(c);
}

void SdlAudioOutput::PauseAll(bool paused) {
    if (!m_Open) return;
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
}

}  // namespace engine
