/*
 * Rolls for a lightning storm whenever EventTime runs out and plays it by alpha. Check picks the
 * bolts, makes them active at alpha 0 and starts Co_Storm, which launches the three fades in turn
 * and ends with HideAll. The fades write alpha to every bolt, and ChooseBolts decides through the
 * enabled flag which of them are seen.
 */
#include "effects/scenery/IngameAnim.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/UISprite.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/SoundManager.h"

void IngameAnim::HideAll() {
    for (auto& bolt : LightningSpirte) {
        if (!bolt) continue;
        bolt->SetAlpha(0.0f);
        bolt->gameObject()->SetActive(false);
    }
    if (ShineSprite) ShineSprite->gameObject()->SetActive(false);
}

void IngameAnim::OnEnable() { HideAll(); }

void IngameAnim::Update() {
    EventTime -= engine::Time::deltaTime();
    if (EventTime < 0.0f) Check();
}

void IngameAnim::ChooseBolts(int first) {
    // Keeps one or both bolts of a pair. For first = 2 and k = 1, erasing index 0 leaves {3}, so
    // bolt 2 is disabled and bolt 3 enabled.
    RandomThunder = {first, first + 1};
    const int k = engine::Random::Range(0, 2);
    for (int i = 0; i < k && !RandomThunder.empty(); ++i) {
        RandomThunder.erase(RandomThunder.begin() + engine::Random::Range(0, static_cast<int>(RandomThunder.size())));
    }
    for (int b = first; b <= first + 1; ++b) {
        if (b >= static_cast<int>(LightningSpirte.size()) || !LightningSpirte[static_cast<std::size_t>(b)]) continue;
        const bool kept = std::find(RandomThunder.begin(), RandomThunder.end(), b) != RandomThunder.end();
        LightningSpirte[static_cast<std::size_t>(b)]->SetEnabled(kept);
    }
    RandomThunder.clear();
}

void IngameAnim::Check() {
    // Restarted before the roll, so a failed roll also waits the full time.
    EventTime = CheckSeconds;
    if (engine::Random::Range(0, 2) == 0) return;
    const Popup_Manager* popups = Popup_Manager::INSTANCE();
    // An open popup mutes the thunder; the storm still plays.
    if (popups == nullptr || popups->popup_stack.empty()) SoundManager::Instance()->PlayEffect("StageThunder", false, 1.0f);
    ChooseBolts(0);
    ChooseBolts(2);
    for (auto& bolt : LightningSpirte) {
        if (!bolt) continue;
        bolt->SetAlpha(0.0f);
        bolt->gameObject()->SetActive(true);
    }
    if (ShineSprite) ShineSprite->gameObject()->SetActive(true);
    StartCoroutine(Co_Storm());
}

engine::Co IngameAnim::Co_Storm() {
    // The flash takes about 0.1 s. The shine fades from 0.8 to 1.3 s and the bolts from 1.2 to 2.2
    // s, so all are dark before HideAll at 3 s.
    if (gameObject()->activeInHierarchy()) StartCoroutine(Co_FlashIn());
    co_await engine::WaitForSeconds(0.8f);
    if (gameObject()->activeInHierarchy()) StartCoroutine(Co_ShineFade());
    co_await engine::WaitForSeconds(0.4f);
    if (gameObject()->activeInHierarchy()) StartCoroutine(Co_BoltFade());
    co_await engine::WaitForSeconds(1.8f);
    HideAll();
}

engine::Co IngameAnim::Co_FlashIn() {
    float x = 0.0f;
    while (x < 1.0f) {
        x = std::min(x + 10.0f * engine::Time::deltaTime(), 1.0f);
        for (auto& bolt : LightningSpirte) {
            if (bolt) bolt->SetAlpha(x);
        }
        // Peaks at 0.1, the value Co_ShineFade starts from, so the brightness does not jump.
        if (ShineSprite) ShineSprite->SetAlpha(x / 10.0f);
        co_await engine::NextFrame();
    }
}

engine::Co IngameAnim::Co_ShineFade() {
    float y = 0.1f;
    while (y > 0.0f) {
        y = std::max(y - engine::Time::deltaTime() / 5.0f, 0.0f);
        if (ShineSprite) ShineSprite->SetAlpha(y);
        co_await engine::NextFrame();
    }
}

engine::Co IngameAnim::Co_BoltFade() {
    float z = 1.0f;
    while (z > 0.0f) {
        z = std::max(z - engine::Time::deltaTime(), 0.0f);
        for (auto& bolt : LightningSpirte) {
            if (bolt) bolt->SetAlpha(z);
        }
        co_await engine::NextFrame();
    }
}
