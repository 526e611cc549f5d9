/*
 * Opens the box in two steps, with two ways into the second. openAniSetting starts the animation
 * and a timer; the animation's event or Co_Fallback calls ChangeGoldBox, which shows the open
 * picture. That picture's OnEnable then starts Co_Open, which ends in the popup.
 */
#include "meta/map/GoldBox.h"

#include "meta/map/MapFlow.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "shell/stage/SoundManager.h"

void GoldBox::openAniSetting() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool("BOX_OPEN", true);
    MapFlow::Get().m_isTouch() = false;
    m_Opening = true;
    StartCoroutine(Co_Fallback());
}

engine::Co GoldBox::Co_Fallback() {
    co_await engine::WaitForSecondsRealtime(OpenFallbackSeconds);
    if (m_Opening) {
        engine::Log::Warning("GoldBox: the opening did not end; the box opens without it");
        ChangeGoldBox();
    }
}

void GoldBox::ChangeGoldBox() {
    // Tells a fallback still waiting that the opening has ended: after an event at 1 second, the
    // check at 3 seconds does nothing.
    m_Opening = false;
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool("BOX_OPEN", false);
    gameObject()->SetActive(false);
    if (OpenGoldBox) OpenGoldBox->SetActive(true);
    engine::Log::Info("ChangeGoldBox::::::::::::::::::");
    MapFlow::Get().m_isTouch() = true;
}

void OpenGoldBox::OnEnable() {
    // One opening per object: showing the picture again starts nothing.
    if (m_Opened) return;
    m_Opened = true;
    SoundManager::Instance()->PlayEffect("buy", false, 1.0f);
    StartCoroutine(Co_Open());
}

engine::Co OpenGoldBox::Co_Open() {
    MapFlow& flow = MapFlow::Get();
    flow.m_isTouch() = false;
    co_await engine::WaitForSeconds(PopupDelay);
    gameObject()->SetActive(false);
    MapFlow::Get().Popup_Push(9);
    MapFlow::Get().m_isTouch() = true;
}
