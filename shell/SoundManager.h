// The sound service of the game: effects by clip name, one music clip at a time, with the
// player's switches for music (isBGM) and effects (isEffect).
//
// Stand-in until the audio service is built on platform/audio: it plays nothing and keeps
// what it was asked to play in `List_Played`, so tests can assert on the clips. The rules
// the match engine relies on already hold: effects are dropped while effects are off and a
// clip plays at most once per frame; music is ignored while music is off or when that clip
// already plays.
#pragma once
#include <string>
#include <vector>

#include "shell/Singleton.h"

class SoundManager : public Singleton<SoundManager> {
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

    bool isBGM = true;
    bool isEffect = true;

    // Plays the effect once (at most once per frame per clip); nothing while effects are off.
    void PlayEffect(const std::string& clip, bool loop = false, float volume = 1.0f);
    // Switches the music; ignored while music is off or when that clip already plays.
    void PlayBGM(const std::string& clip, bool loop = true, bool useFade = false, float volume = 1.0f);
    void StopBGM(bool useFade = false, float fadetime = 0.5f);

    // The music clip playing now (empty when none).
    const std::string& CurrentBGM() const { return m_CurrentBGM; }
    // Clip names of the recorded effects, in order.
    std::vector<std::string> EffectClips() const;

    std::vector<Played> List_Played;

private:
    std::string m_CurrentBGM;
};
