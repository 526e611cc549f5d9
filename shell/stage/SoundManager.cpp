#include "shell/stage/SoundManager.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Recorder.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"

namespace {
// A tween of the source's volume, ended with the source.
engine::Tween VolumeTo(engine::AudioSource* source, float end, float duration) {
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

void SoundManager::MakePool() {
    if (!m_AudioObjs.empty()) return;
    for (int i = 0; i < MaxSound; ++i) {
        engine::GameObject* go = engine::GameObject::Create("AuidoSource" + std::to_string(i), gameObject());
        m_AudioObjs.emplace_back(go->AddComponent<engine::AudioSource>());
        go->SetActive(false);
    }
}

engine::AudioSource* SoundManager::PlayClip(const std::string& clip, bool loop, float volume) {
    const engine::AudioClip* audio = engine::AudioClips::Exists(clip) ? engine::AudioClips::Find(clip) : nullptr;
    if (audio == nullptr) return nullptr;
    MakePool();
    engine::AudioSource* free = nullptr;
    for (const engine::Ref<engine::AudioSource>& s : m_AudioObjs) {
        if (s && !s->isPlaying() && s.get() != m_BGMSource.get()) {
            free = s.get();
            break;
        }
    }
    if (free == nullptr) {
        // Every source is busy: a clip that played before is skipped quietly.
        if (m_PlayedOnce.count(clip) > 0) return nullptr;
        engine::Log::Error("MaxSound 적습니다. 일부 Effect사운드가 출력되지 않았습니다.");
        if (!loop) return nullptr;
        engine::GameObject* go = engine::GameObject::Create("MaxSoundOver", gameObject());
        free = go->AddComponent<engine::AudioSource>();
    }
    engine::Tween::Kill(*free);
    free->gameObject()->SetActive(true);
    free->clip = audio;
    free->loop = loop;
    free->volume = volume;
    free->Play();
    m_PlayedOnce.insert(clip);
    return free;
}

void SoundManager::FadeOut(engine::AudioSource* source, float seconds) {
    if (source == nullptr) return;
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

void SoundManager::PlayEffect(const std::string& clip, bool loop, float volume) {
    if (!isEffect) return;
    const int frame = engine::Time::frameCount();
    auto [last, fresh] = m_EffectFrame.emplace(clip, frame);
    if (!fresh) {
        if (last->second == frame) return;
        last->second = frame;
    }
    engine::Recorder<Played>::Add({PlayKind::Effect, clip, loop, volume, false, frame});
    PlayClip(clip, loop, volume);
}

void SoundManager::PlayBGM(const std::string& clip, bool loop, bool useFade, float volume) {
    if (!isBGM || clip == m_CurrentBGM) return;
    m_CurrentBGM = clip;
    engine::Recorder<Played>::Add({PlayKind::BGM, clip, loop, volume, useFade, engine::Time::frameCount()});
    engine::AudioSource* old = m_BGMSource.get();
    m_BGMSource = nullptr;
    FadeOut(old, useFade ? FadeTime : 0.0f);
    if (!engine::AudioClips::Exists(clip)) {
        if (m_MissingMusic.insert(clip).second) engine::Log::Error("clip이 없습니다. clip 이름을 확인하세요! (" + clip + ")");
        return;
    }
    engine::AudioSource* next = PlayClip(clip, loop, useFade ? 0.0f : volume);
    m_BGMSource = next;
    if (next == nullptr || !useFade) return;
    // The old track is silent at 0.5 s; the new one rises from 0.51 s (from at once without one).
    VolumeTo(next, volume, FadeTime).SetDelay(old != nullptr ? FadeTime + 0.02f : 0.0f);
}

void SoundManager::StopBGM(bool useFade, float fadetime) {
    engine::Recorder<Played>::Add({PlayKind::StopBGM, m_CurrentBGM, false, fadetime, useFade, engine::Time::frameCount()});
    m_CurrentBGM.clear();
    engine::AudioSource* old = m_BGMSource.get();
    m_BGMSource = nullptr;
    FadeOut(old, useFade ? fadetime : 0.0f);
}

engine::AudioSource* SoundManager::BGMSource() const { return m_BGMSource.get(); }
