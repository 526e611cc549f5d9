/*
 * Turns sound requests into entries of List_Played, each stamped with its frame, after dropping
 * effects and music that are switched off or repeated.
 */
#include "shell/SoundManager.h"

#include "platform/core/Time.h"

void SoundManager::PlayEffect(const std::string& clip, bool loop, float volume) {
    if (!isEffect) return;
    const int frame = engine::Time::frameCount();
    // Walks back from the newest entry and stops at another frame's, so the same clip asked for
    // three times in one frame leaves one entry, with the first call's volume.
    for (auto it = List_Played.rbegin(); it != List_Played.rend() && it->frame == frame; ++it) {
        if (it->kind == PlayKind::Effect && it->clip == clip) return;
    }
    List_Played.push_back({PlayKind::Effect, clip, loop, volume, false, frame});
}

void SoundManager::PlayBGM(const std::string& clip, bool loop, bool useFade, float volume) {
    if (!isBGM || clip == m_CurrentBGM) return;
    m_CurrentBGM = clip;
    List_Played.push_back({PlayKind::BGM, clip, loop, volume, useFade, engine::Time::frameCount()});
}

void SoundManager::StopBGM(bool useFade, float fadetime) {
    // The fade time travels in the volume's place. The entry is made before the name is cleared,
    // so it still names the stopped clip.
    List_Played.push_back({PlayKind::StopBGM, m_CurrentBGM, false, fadetime, useFade, engine::Time::frameCount()});
    m_CurrentBGM.clear();
}

std::vector<std::string> SoundManager::EffectClips() const {
    std::vector<std::string> clips;
    for (const Played& p : List_Played) {
        if (p.kind == PlayKind::Effect) clips.push_back(p.clip);
    }
    return clips;
}
