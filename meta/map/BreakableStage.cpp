/*
 * Plays one break per Init. Init hides the object and clears the run mark, and Run shows it and
 * starts Co_Break. Complete tells the waiting listeners at the moment of the break, not at the
 * final hide.
 */
#include "meta/map/BreakableStage.h"

#include "platform/core/Log.h"
#include "platform/layout/UIComponents.h"
#include "platform/ui/UISprite.h"

void BreakableStage::Init(engine::GameObject* root) {
    // Hiding comes before the Clear below: if a run is still waiting, OnDisable tells its
    // listeners first.
    gameObject()->SetActive(false);
    if (StageImage) StageImage->SetSpriteName("stage_bg_02");
    if (BreakBoard) BreakBoard->SetActive(true);
    if (root != nullptr) transform()->SetParent(root->transform(), false);
    m_OnComplete.Clear();
    isDirty = false;
}

void BreakableStage::Run(std::function<void()> onComplete) {
    if (isDirty) {
        engine::Log::Error("BreakableStage is not clean.");
        return;
    }
    isDirty = true;
    if (onComplete) m_OnComplete.Add(std::move(onComplete));
    gameObject()->SetActive(true);
    StartCoroutine(Co_Break());
}

void BreakableStage::Complete() {
    m_OnComplete.Invoke();
    // Emptied so that the hide ending Co_Break finds nothing left to tell in OnDisable.
    m_OnComplete.Clear();
}

engine::Co BreakableStage::Co_Break() {
    co_await engine::WaitForSeconds(PreDelay);
    if (BreakBoard) BreakBoard->SetActive(false);
    if (BreakParticleSystem) BreakParticleSystem->SetActive(true);
    if (BreakParticleSystem_2) BreakParticleSystem_2->SetActive(true);
    Complete();
    co_await engine::WaitForSeconds(BrokenDelay);
    gameObject()->SetActive(false);
}

void BreakableStage::OnDisable() {
    // Hidden before the break: whoever waits for it still hears of its end.
    if (!m_OnComplete.empty()) Complete();
}
