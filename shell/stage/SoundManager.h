// The sound service of the game: effects by clip name, one music clip at a time, with the
// player's switches for music (isBGM) and effects (isEffect).
//
// A clip the clip table knows (platform/audio/AudioClip.h: data/Sound and the build's
// generated clips) plays on the first idle source of a pool of MaxSound audio sources,
// children "AuidoSource0".. of the manager, made on the first play. Music uses the same
// pool; a switch with fade lowers the old track to silence in 0.5 s and raises the new one
// from 0.51 s on, over 0.5 s. Names the table does not know play nothing (a music name is
// logged once).
//
// Every request that is not refused by the rules below is also recorded
// (engine::Recorder<SoundManager::Played>), so tests assert on the clips asked for whether or
// not they exist; the clips that started are AudioSystem's record. The rules the match engine relies on: effects are dropped
// while effects are off and a clip plays at most once per frame; music is ignored while
// music is off or when that clip already plays. With every source busy a one-shot effect
// is dropped (logged the first time its clip is asked for); a looping request then gets a
// source of its own.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

namespace engine {
class AudioSource;
}

class SoundManager : public engine::Singleton<SoundManager> {
public:
    enum class PlayKind { Effect, BGM, StopBGM };
    struct Played {
        PlayKind kind;
        std::string clip;
        bool loop = false;
        float volume = 1.0f;
        bool fade = false;
        int frame = 0;
    };

    static constexpr int MaxSound = 30;
    static constexpr float FadeTime = 0.5f;

    bool isBGM = true;
    bool isEffect = true;

    // Plays the effect once (at most once per frame per clip); nothing while effects are off.
    void PlayEffect(const std::string& clip, bool loop = false, float volume = 1.0f);
    // Switches the music; ignored while music is off or when that clip already plays.
    void PlayBGM(const std::string& clip, bool loop = true, bool useFade = false, float volume = 1.0f);
    void StopBGM(bool useFade = false, float fadetime = 0.5f);

    // The music clip playing now (empty when none).
    const std::string& CurrentBGM() const { return m_CurrentBGM; }
    // The source playing the music now (null when none sounds).
    engine::AudioSource* BGMSource() const;
    // The pool (empty until a clip that exists was first played).
    const std::vector<engine::Ref<engine::AudioSource>>& AudioObjs() const { return m_AudioObjs; }

private:
    // Starts the clip on an idle source; null when none is free (see the header comment).
    engine::AudioSource* PlayClip(const std::string& clip, bool loop, float volume);
    void MakePool();
    // Fades the source to silence over seconds and stops it then (at once for 0 or less).
    static void FadeOut(engine::AudioSource* source, float seconds);

    std::string m_CurrentBGM;
    std::vector<engine::Ref<engine::AudioSource>> m_AudioObjs;
    engine::Ref<engine::AudioSource> m_BGMSource;
    // Clips that have started on some source (the pool's exhaustion is logged once per clip).
    std::set<std::string> m_PlayedOnce;
    // Music names the clip table lacks (each logged once).
    std::set<std::string> m_MissingMusic;
    // The frame each effect clip was last asked for (a clip plays at most once per frame).
    std::map<std::string, int> m_EffectFrame;
};
