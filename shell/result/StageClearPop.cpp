/*
 * Plays the clear animation of a won stage and hands over to the next popup once per opening. Init
 * shows the character and starts a coroutine that plays its clip and then waits as a time limit.
 * The clip drives the rest: its events reach StageClearCharacter by registered name and run
 * sounds, fades, the banner's cut and particles. The last event, the back key and the time limit
 * all meet in EndClear, where m_Ended lets only the first one through.
 */
#include "shell/result/StageClearPop.h"

#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/core/Time.h"
#include "platform/layout/UILayout.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIWidget.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/SoundManager.h"
#include "storage/SecurityPlayerPrefs.h"

namespace {
void PlayEffect(const char* name) { SoundManager::Instance()->PlayEffect(name, false, 1.0f); }
}  // namespace

// The strings are the event names in the clip; renaming one on either side alone cuts the link.
void StageClearPop::RegisterMethods() {
    engine::Methods::Register("ClearSound", &StageClearCharacter::ClearSound);
    engine::Methods::Register("ChangeTextOn", &StageClearCharacter::ChangeTextOn);
    engine::Methods::Register("HideOn", &StageClearCharacter::HideOn);
    engine::Methods::Register("BrandelEvent", &StageClearCharacter::BrandelEvent);
    engine::Methods::Register("ClearEffectParticlePlay", &StageClearCharacter::ClearEffectParticlePlay);
    engine::Methods::Register("StageClear_Pop", &StageClearCharacter::StageClear_Pop);
}

engine::GameObject* StageClearPop::Character() const {
    return stageclearcharacter ? stageclearcharacter->gameObject() : nullptr;
}

void StageClearPop::Init() {
    if (!stageclearcharacter) {
        if (engine::GameObject* go = engine::UILayout::FindObject(gameObject(), "Character")) {
            stageclearcharacter = go->GetComponent<engine::Animator>();
        }
    }
    // Reopens the gate in EndClear, which also hid the character at the end of the previous
    // opening.
    m_Ended = false;
    if (engine::GameObject* character = Character()) character->SetActive(true);
    StartCoroutine(StartClearEffect());
}

engine::Co StageClearPop::StartClearEffect() {
    co_await engine::NextFrame();
    if (stageclearcharacter) {
        stageclearcharacter->Play(ClipState, -1, 0.0f);
    } else {
        engine::Log::Error("StageClearPop: no clear character to play; the clear ends by its fall-back");
    }
    // Also runs without a character, so the popup still ends after FallbackSeconds.
    co_await engine::WaitForSeconds(FallbackSeconds);
    if (!m_Ended) {
        engine::Log::Warning("StageClearPop: the clear's clip did not end it; it ends now");
        EndClear();
    }
}

void StageClearPop::EndClear() {
    if (m_Ended) return;
    m_Ended = true;
    if (engine::GameObject* character = Character()) character->SetActive(false);
    Popup_Manager* popups = Popup_Manager::INSTANCE();
    // This popup leaves the stack before the next is pushed, as the pop takes the top one.
    popups->Popup_Pop();
    GameRoot* game = GameRoot::Instance;
    if (game == nullptr || !game->m_specialmissionchk) {
        popups->popup_index = ResultPopup;
        popups->Popup_Push();
        return;
    }
    GameData& save = game->m_GameData;
    // The level is raised and stored before the choice: finishing level 3 gives 4 and popup 26,
    // finishing level 4 gives 5 and popup 27.
    save.NowMissionLevel += 1;
    SecurityPlayerPrefs::SetInt("nowmissionlevel", save.NowMissionLevel);
    popups->popup_index = save.NowMissionLevel <= LastMissionLevel ? SpecialMissionPopup : MissionRewardPopup;
    popups->Popup_Push();
    // Cleared after the push, so both flags are still set while it runs; the next ordinary clear
    // then leads to the result popup.
    game->m_specialmissionchk = false;
    game->m_specialmissionstart = false;
}

// ---- StageClearCharacter ----

void StageClearCharacter::Bind() {
    // Can run any number of times: only empty slots are looked up, and the particle list is filled
    // once. Each event that needs the sprites or particles calls it, so none depends on an earlier
    // event.
    const char* paths[] = {"Banner", "Shine1", "Shine2"};
    for (std::size_t i = 0; i < ClearSprite.size(); ++i) {
        if (!ClearSprite[i]) ClearSprite[i] = engine::UILayout::Find<engine::UIWidget>(gameObject(), paths[i]);
    }
    if (effect.empty()) {
        if (engine::GameObject* group = engine::UILayout::FindObject(gameObject(), "Effects")) {
            for (engine::Transform* child : group->transform()->children()) effect.emplace_back(child->gameObject());
        }
    }
}

void StageClearCharacter::Init() {
    Bind();
    // Only a UISprite has a fill amount; a missing banner or another widget gives null and is
    // passed over.
    if (auto* banner = dynamic_cast<engine::UISprite*>(ClearSprite[0].get())) banner->SetFillAmount(1.0f);
    if (ClearSprite[1]) ClearSprite[1]->SetAlpha(1.0f);
    if (ClearSprite[2]) ClearSprite[2]->SetAlpha(1.0f);
    for (const auto& particle : effect) {
        if (particle) particle->SetActive(false);
    }
}

void StageClearCharacter::ClearSound(int num) {
    // Sound 0 also undoes the last opening's fades, cut and particles, so the clip has to raise it
    // before the other events.
    if (num == 0) {
        Init();
        PlayEffect("clear");
    } else if (num == 1) {
        PlayEffect("clear1");
    }
}

void StageClearCharacter::ChangeTextOn() { PlayEffect("ClearGlimmet"); }

void StageClearCharacter::HideOn(int _Num) {
    Bind();
    if (_Num < 0 || _Num >= static_cast<int>(ClearSprite.size())) return;
    StartCoroutine(On(_Num));
}

engine::Co StageClearCharacter::On(int _Num) {
    float t = 1.0f;
    while (t > 0.0f) {
        // Fades out in about a third of a second. The last step lands at or just below zero, so no
        // faint rest of the sprite remains.
        t -= 3.0f * engine::Time::deltaTime();
        if (ClearSprite[static_cast<std::size_t>(_Num)]) ClearSprite[static_cast<std::size_t>(_Num)]->SetAlpha(t);
        co_await engine::NextFrame();
    }
}

void StageClearCharacter::BrandelEvent() {
    Bind();
    StartCoroutine(Brandel());
}

engine::Co StageClearCharacter::Brandel() {
    auto* banner = dynamic_cast<engine::UISprite*>(ClearSprite[0].get());
    float t = 1.0f;
    for (;;) {
        // Cuts the banner from full to 0.7 in about 0.075 s. At 60 frames a second t goes 0.93,
        // 0.87, 0.8, 0.73, 0.67, and the next pass puts the overshoot back to exactly 0.7.
        if (t <= 0.7f) {
            if (banner != nullptr) banner->SetFillAmount(0.7f);
            co_return;
        }
        t -= 4.0f * engine::Time::deltaTime();
        if (banner != nullptr) banner->SetFillAmount(t);
        co_await engine::NextFrame();
    }
}

void StageClearCharacter::ClearEffectParticlePlay() {
    Bind();
    for (const auto& particle : effect) {
        if (!particle) continue;
        // Shown again from the start (their tweens play on enable).
        particle->SetActive(false);
        particle->SetActive(true);
    }
}

void StageClearCharacter::StageClear_Pop() {
    StageClearPop* pop = gameObject()->GetComponentInParent<StageClearPop>(true);
    if (pop == nullptr) {
        engine::Log::Error("StageClearCharacter: not under the stage-clear popup");
        return;
    }
    pop->EndClear();
}
