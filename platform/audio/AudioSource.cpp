/*
 * Times a clip against the engine's unscaled clock and mirrors each change to whatever output is
 * set. Play notes a start time, records the play and joins AudioSystem's list, whose tick calls
 * AudioTick until Stop leaves it again. The clock alone decides when a clip ends, so a voice of 0
 * (no output, or no free channel) costs only the sound.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace engine {

// The playback fields keep their defaults, so a clone starts with voice 0 and cannot stop the
// original's sound.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), clip(other.clip), volume(other.volume), loop(other.loop), mute(other.mute) {}

AudioSource::~AudioSource() {
    if (m_Voice && AudioSystem::output()) AudioSystem::output()->Stop(m_Voice);
    AudioSystem::RemovePlaying(this);
}

std::int64_t AudioSource::ElapsedMicros() const {
    if (!m_Playing) return 0;
    std::int64_t now = m_Paused ? m_PausedAtMicros : Time::unscaledTimeMicros();
    return std::max<std::int64_t>(0, now - m_StartMicros);
}

void AudioSource::Play() {
    // Runs before the checks, so Play with no clip or on a disabled source still ends the old
    // sound.
    Stop();
    if (!clip) return;
    if (!isActiveAndEnabled()) return;
    AudioSystem::Install();
    m_Playing = true;
    m_Paused = false;
    m_StartMicros = Time::unscaledTimeMicros();
    float v = EffectiveVolume();
    AudioSystem::RecordPlay({clip->name, v, loop, Time::frameCount(), m_StartMicros, gameObject()->name()});
    if (AudioOutput* out = AudioSystem::output()) m_Voice = out->Play(*clip, v, loop);
    m_SentVolume = v;
    AudioSystem::AddPlaying(this);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    float v = EffectiveVolume() * volumeScale;
    AudioSystem::RecordPlay({oneShot->name, v, false, Time::frameCount(), Time::unscaledTimeMicros(), gameObject()->name()});
    if (AudioOutput* out = AudioSystem::output()) out->Play(*oneShot, v, false);
}

void AudioSource::Stop() {
    if (m_Voice && AudioSystem::output()) AudioSystem::output()->Stop(m_Voice);
    m_Voice = 0;
    m_Playing = false;
    m_Paused = false;
    AudioSystem::RemovePlaying(this);
}

void AudioSource::Pause() {
    if (!m_Playing || m_Paused) return;
    m_Paused = true;
    m_PausedAtMicros = Time::unscaledTimeMicros();
    if (m_Voice && AudioSystem::output()) AudioSystem::output()->Pause(m_Voice);
}

void AudioSource::UnPause() {
    if (!m_Playing || !m_Paused) return;
    // Moves the start by the length of the pause: started at 1000000, paused at 3000000 and
    // resumed at 5000000 gives a start of 3000000, so elapsed stays 2000000.
    m_StartMicros += Time::unscaledTimeMicros() - m_PausedAtMicros;
    m_Paused = false;
    if (m_Voice && AudioSystem::output()) AudioSystem::output()->Resume(m_Voice);
}

bool AudioSource::isPlaying() const {
    if (!m_Playing || m_Paused || !clip) return false;
    return loop || ElapsedMicros() < clip->lengthMicros;
}

float AudioSource::time() const {
    if (!m_Playing || !clip) return 0.0f;
    std::int64_t e = ElapsedMicros();
    // A looping 2000000 us clip 5000000 us in reads 1000000; the length test also keeps the modulo
    // from dividing by zero.
    if (clip->lengthMicros > 0) e = loop ? e % clip->lengthMicros : std::min(e, clip->lengthMicros);
    return Time::ToSeconds(e);
}

void AudioSource::AudioTick() {
    if (!m_Playing) return;
    if (!m_Paused && !loop && clip && ElapsedMicros() >= clip->lengthMicros) {
        Stop();
        return;
    }
    float v = EffectiveVolume();
    if (v != m_SentVolume) {
        if (m_Voice && AudioSystem::output()) AudioSystem::output()->SetVolume(m_Voice, v);
        m_SentVolume = v;
    }
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
