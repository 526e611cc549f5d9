/*
 * Hands the component's clip to SoundManager as an effect that does not loop, at once on enable or
 * later through Invoke by name.
 */
#include "shell/stage/SoundPlayer.h"

#include "platform/core/Methods.h"
#include "shell/stage/SoundManager.h"

void SoundPlayer::RegisterMethods() { engine::Methods::Register("Play", &SoundPlayer::Play); }

void SoundPlayer::Play() { SoundManager::Instance()->PlayEffect(ClipName, false, Volume); }

void SoundPlayer::OnEnable() {
    if (ignoreAutoEvent) return;
    if (Delay > 0.0f) {
        Invoke("Play", Delay);
    } else {
        Play();
    }
}
