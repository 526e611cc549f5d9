/*
 * Plays effects and one music track at a time over a shared pool of audio sources, with one Sound
 * record per clip. PlayEffect and PlayBGM look the record up through Find and let Sound::Play pick
 * a source; m_BGMSource then holds the one that carries the music. ReleaseBGM clears the music
 * state at once and leaves the old source to finish its fade alone. isFading and m_FadeTarget
 * describe the cross-fade coroutine, so PlayBGM and StopBGM reset both whenever they stop it.
 */
#include "shell/stage/SoundManager.h"

#include <utility>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Recorder.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"
#include "storage/SecurityPlayerPrefs.h"

namespace {
constexpr float kStartGap = 0.01f;

// A tween of the source's volume, ended with the source.
engine::Tween VolumeTo(engine::AudioSource* source, float end, float duration) {
    // The tween's callbacks hold a Ref rather than the bare pointer, so a source destroyed midway
    // reads as 0 and is no longer written.
    engine::Ref<engine::AudioSource> ref(source);
    engine::Tween t = engine::Tween::To([ref] { return ref ? ref->volume : 0.0f; },
                                        [ref](const float& v) {
                                            if (ref) ref->volume = v;
                                        },
                                        end, duration);
    t.SetTarget(source).SetLink(*source);
    return t;
}
}  // namespace

// ---- Sound ----

engine::AudioSource* Sound::Play(bool loop, float volume, engine::GameObject* owner, bool& logged) {
    const int frame = engine::Time::frameCount();
    // The frame is stamped even when no source turns out to be free, so a second call in the same
    // frame returns null. The music paths set Nowtime to -1 first to get past this test.
    if (Nowtime == frame) return nullptr;
    Nowtime = frame;
    for (const engine::Ref<engine::AudioSource>& s : List_Source) {
        if (!s || s->isPlaying()) continue;
        // A volume tween left on an idle source would overwrite the volume set below.
        engine::Tween::Kill(*s);
        s->gameObject()->SetActive(true);
        s->clip = Clip;
        s->loop = loop;
        s->volume = volume;
        s->Play();
        PlayAudio = s;
        return s.get();
    }
    if (PlayAudio) return nullptr;
    if (!logged) engine::Log::Error("MaxSound 적습니다. 일부 Effect사운드가 출력되지 않았습니다.");
    logged = true;
    if (!loop || owner == nullptr) return nullptr;
    engine::GameObject* go = engine::GameObject::Create("MaxSoundOver", owner);
    auto* source = go->AddComponent<engine::AudioSource>();
    source->clip = Clip;
    source->loop = true;
    source->volume = volume;
    source->Play();
    PlayAudio = source;
    // The extra source joins this clip's list alone, so other clips cannot take it, and
    // SoundUpdate, which walks the pool, leaves it active.
    List_Source.emplace_back(source);
    return source;
}

void Sound::BGMStop() {
    if (PlayAudio) {
        PlayAudio->Stop();
        PlayAudio->clip = nullptr;
    }
    PlayAudio = nullptr;
}

// ---- SoundManager ----

void SoundManager::Awake() {
    Singleton<SoundManager>::Awake();
    isBGM = SecurityPlayerPrefs::GetBool("isBGM", true);
    isEffect = SecurityPlayerPrefs::GetBool("isEffect", true);
    for (int i = 0; i < MaxSound; ++i) {
        engine::GameObject* go = engine::GameObject::Create("AuidoSource" + std::to_string(i), gameObject());
        m_AudioObjs.emplace_back(go->AddComponent<engine::AudioSource>());
        go->SetActive(false);
    }
}

// The returned pointer stays valid while later clips are added, because std::map does not move its
// elements.
Sound* SoundManager::Find(const std::string& clip) {
    auto it = m_Sounds.find(clip);
    if (it != m_Sounds.end()) return &it->second;
    if (!engine::AudioClips::Exists(clip)) {
        if (m_Unknown.insert(clip).second) engine::Log::Error("clip이 없습니다. clip 이름을 확인하세요! (" + clip + ")");
        return nullptr;
    }
    Sound& sound = m_Sounds[clip];
    sound.Clip = engine::AudioClips::Find(clip);
    sound.name = clip;
    sound.List_Source = m_AudioObjs;
    return &sound;
}

void SoundManager::PlayEffect(const std::string& clip, bool loop, float volume) {
    if (!isEffect) return;
    Sound* sound = Find(clip);
    const int frame = engine::Time::frameCount();
    // A repeat within the frame leaves before it is recorded; an unknown clip is recorded and then
    // dropped.
    if (sound != nullptr && sound->Nowtime == frame) return;
    engine::Recorder<Played>::Add({PlayKind::Effect, clip, loop, volume, false, frame});
    if (sound == nullptr) return;
    bool logged = false;
    sound->Play(loop, volume, gameObject(), logged);
}

void SoundManager::FadeOut(engine::AudioSource* source, float seconds) {
    if (source == nullptr) return;
    // A rise still running on this source would fight the fade for its volume.
    engine::Tween::Kill(*source);
    if (seconds <= 0.0f) {
        source->Stop();
        return;
    }
    engine::Ref<engine::AudioSource> ref(source);
    VolumeTo(source, 0.0f, seconds).OnComplete([ref] {
        if (ref) ref->Stop();
    });
}

void SoundManager::ReleaseBGM(float fadeSeconds) {
    if (Sound* old = m_CurBGM.empty() ? nullptr : Find(m_CurBGM)) {
        // The clip may have been started on another source since, and then its PlayAudio has to
        // stay.
        if (old->PlayAudio.get() == m_BGMSource.get()) old->PlayAudio = nullptr;
    }
    FadeOut(m_BGMSource.get(), fadeSeconds);
    m_BGMSource = nullptr;
    m_CurBGM.clear();
}

void SoundManager::PlayBGM(const std::string& clip, bool loop, bool useFade, float volume) {
    if (!isBGM) return;
    if (isBGMPlaying && clip == m_CurBGM && !isFading) return;
    if (isFading && clip == m_FadeTarget) return;
    engine::Recorder<Played>::Add({PlayKind::BGM, clip, loop, volume, useFade, engine::Time::frameCount()});
    Sound* next = Find(clip);
    // A newer request takes over a cross-fade under way.
    StopCoroutine(m_Fade);
    isFading = false;
    m_FadeTarget.clear();
    if (!useFade) {
        // With useFade false the old track stops at once, and FadeTime ends up only in StopBGM's
        // record. An unknown clip therefore still silences the music.
        StopBGM(false, FadeTime);
        if (next == nullptr) return;
        bool logged = false;
        next->Nowtime = -1;
        m_BGMSource = next->Play(loop, volume, gameObject(), logged);
        m_CurBGM = clip;
        isBGMPlaying = true;
        return;
    }
    m_FadeTarget = next != nullptr ? clip : std::string();
    m_Fade = StartCoroutine(Co_CrossFade(m_FadeTarget, loop, volume));
}

// The coroutine owns its copy of clip, so it does not depend on m_FadeTarget staying unchanged
// across the waits. An empty clip only fades the old track out.
engine::Co SoundManager::Co_CrossFade(std::string clip, bool loop, float volume) {
    isFading = true;
    float wait = kStartGap;
    if (m_BGMSource && isBGMPlaying) {
        ReleaseBGM(FadeTime);
        // The wait becomes 0.01 + 0.5 = 0.51 s, which lets the old track reach silence before the
        // next one starts.
        wait += FadeTime;
    } else if (m_BGMSource) {
        ReleaseBGM(0.0f);
    }
    co_await engine::WaitForSeconds(wait);
    if (!clip.empty()) {
        if (Sound* next = Find(clip)) {
            bool logged = false;
            next->Nowtime = -1;
            m_BGMSource = next->Play(loop, 0.0f, gameObject(), logged);
            m_CurBGM = clip;
            isBGMPlaying = true;
            co_await engine::WaitForSeconds(kStartGap);
            if (m_BGMSource) VolumeTo(m_BGMSource.get(), volume, FadeTime);
            co_await engine::WaitForSeconds(FadeTime);
        }
    }
    isFading = false;
    m_FadeTarget.clear();
}

void SoundManager::StopBGM(bool useFade, float fadetime) {
    // The request is recorded before anything is reset, with fadetime in the volume field, even
    // when there is no music left to stop.
    engine::Recorder<Played>::Add({PlayKind::StopBGM, m_CurBGM, false, fadetime, useFade, engine::Time::frameCount()});
    isBGMPlaying = false;
    StopCoroutine(m_Fade);
    isFading = false;
    m_FadeTarget.clear();
    if (m_CurBGM.empty() && !m_BGMSource) return;
    ReleaseBGM(useFade ? fadetime : 0.0f);
}

void SoundManager::SoundUpdate() {
    for (const engine::Ref<engine::AudioSource>& s : m_AudioObjs) {
        if (s && !s->isPlaying()) s->gameObject()->SetActive(false);
    }
}

engine::AudioSource* SoundManager::BGMSource() const { return m_BGMSource.get(); }
