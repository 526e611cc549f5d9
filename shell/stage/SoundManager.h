// The sound service of the game: every sound by clip name. It owns a pool of MaxSound (30)
// audio sources that all clips share, children "AuidoSource0".. made when it is created, one
// Sound record per clip, the player's switches for music (isBGM) and effects (isEffect),
// read from the save ("isBGM", "isEffect") when it is created and switched by the options
// and pause popups, and one music track at a time with an optional cross-fade.
//
//   SoundManager::Instance()->PlayEffect("popup");                   // fire and forget
//   SoundManager::Instance()->PlayBGM("intro_bgm", true, true, 1);   // cross-fade to a track
//   SoundManager::Instance()->StopBGM(true, 0.5f);
//
// Effects: a clip starts at most once per frame; it plays on the first idle pool source.
// With every source busy, a clip that has played before is dropped quietly; one that never
// played logs "MaxSound 적습니다. ..." and, only when looping, gets a source of its own
// ("MaxSoundOver"). A name the clip table lacks logs once and plays nothing.
//
// Music with fade: the track playing fades to silence in 0.5 s and stops; the new track
// starts silent 0.01 s after that (at once when none played) and rises to its volume over
// 0.5 s from 0.01 s later: 1.02 s from one track to the next. isFading is set meanwhile. A
// newer request (another track, or a stop) takes over a cross-fade still under way: the
// track that was fading in fades out from where it stands, and only the newest track plays.
// Asking for the track already playing, or the one a cross-fade is already heading to, does
// nothing (a track fading out after a stop counts as not playing).
//
// Every request that is not refused by the switches is recorded
// (engine::Recorder<SoundManager::Played>), whether or not its clip exists; what actually
// started is AudioSystem's record.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Co.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

namespace engine {
class AudioSource;
struct AudioClip;
}  // namespace engine

// One clip's record: the sources it may use, the one it last started and when.
struct Sound {
    const engine::AudioClip* Clip = nullptr;
    std::string name;
    std::vector<engine::Ref<engine::AudioSource>> List_Source;
    engine::Ref<engine::AudioSource> PlayAudio;
    int Nowtime = -1;  // the frame of its last start

    // Starts the clip on its first idle source (see SoundManager); the source, or null.
    engine::AudioSource* Play(bool loop, float volume, engine::GameObject* owner, bool& logged);
    void BGMStop();
};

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
    bool isBGMPlaying = false;
    bool isFading = false;

    void PlayEffect(const std::string& clip, bool loop = false, float volume = 1.0f);
    void PlayBGM(const std::string& clip, bool loop = true, bool useFade = false, float volume = 1.0f);
    void StopBGM(bool useFade = false, float fadetime = 0.5f);
    // Deactivates every pool source that is not playing.
    void SoundUpdate();

    // The music track playing, or the one a cross-fade is heading to (empty when none).
    const std::string& CurrentBGM() const { return isFading && !m_FadeTarget.empty() ? m_FadeTarget : m_CurBGM; }
    // The source of that track (null when none sounds yet).
    engine::AudioSource* BGMSource() const;
    const std::vector<engine::Ref<engine::AudioSource>>& AudioObjs() const { return m_AudioObjs; }
    // The record of a clip (made on first use; null for a name the clip table lacks).
    Sound* Find(const std::string& clip);

protected:
    void Awake() override;

private:
    engine::Co Co_CrossFade(std::string clip, bool loop, float volume);
    // Fades the source to silence over seconds and stops it then (at once for 0 or less).
    static void FadeOut(engine::AudioSource* source, float seconds);
    // Hands the music track over to a fade-out (or stops it at once).
    void ReleaseBGM(float fadeSeconds);

    std::vector<engine::Ref<engine::AudioSource>> m_AudioObjs;
    std::map<std::string, Sound> m_Sounds;
    std::set<std::string> m_Unknown;  // names logged once
    std::string m_CurBGM;
    std::string m_FadeTarget;  // the track of the cross-fade under way
    engine::Ref<engine::AudioSource> m_BGMSource;
    engine::CoHandle m_Fade;
};
