// AudioSource: plays a named clip on its object, once or looping, at a volume.
//
//   auto* src = go->AddComponent<AudioSource>();
//   src->clip = AudioClips::Find("drop");
//   src->Play();
//   ... src->isPlaying() stays true until the clip's length has passed on the engine's
//       unscaled clock (always, for a looping clip) ...
//
// Playing again restarts the clip. Changing volume or mute takes effect on the device at
// the end of the frame. Deactivating or destroying the object stops the sound. A clone of
// a source (Instantiate) copies its settings, not its playback.
#pragma once
#include <cstdint>

#include "platform/core/Component.h"

namespace engine {

struct AudioClip;

class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    float volume = 1.0f;
    bool loop = false;
    bool mute = false;

    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    void Play();
    // Plays a clip once over whatever this source plays (recorded, not tracked).
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();

    bool isPlaying() const;
    bool isPaused() const { return m_Paused; }
    // Seconds into the clip (wrapped for a looping clip).
    float time() const;

    // Per-frame step (AudioSystem): ends a finished clip, passes volume changes on.
    void AudioTick();
    // Called by AudioSystem when the output is replaced: old voices are forgotten.
    void ForgetVoice() { m_Voice = 0; }

protected:
    void OnDisable() override;

private:
    std::int64_t ElapsedMicros() const;
    float EffectiveVolume() const { return mute ? 0.0f : volume; }

    bool m_Playing = false;
    bool m_Paused = false;
    std::int64_t m_StartMicros = 0;
    std::int64_t m_PausedAtMicros = 0;
    std::uint64_t m_Voice = 0;
    float m_SentVolume = -1.0f;
};

}  // namespace engine
