/*
 * Two flags, each raised by a 120 s coroutine, act as tickets for an interstitial: one for stage
 * ends, one for resumes and pause popups. A check that passes spends its ticket, counts the
 * showing, restarts the timer and then calls the facade. StartTimers has to run first, or another
 * call that starts a timer, since both flags begin false.
 */
#include "services/AdPacing.h"

#include "meta/StageItemManager.h"
#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"
#include "services/AdManager.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/Popup_Manager.h"

namespace {
// Registered during static initialisation, so the hooks are emptied by the common reset without a
// call from the scene.
const int kReset = engine::StaticResets::Register("AdPacing", [] { AdPacing::ResetStatics(); });

bool AdsRemoved() {
    GameRoot* root = GameRoot::Instance;
    return root != nullptr && root->m_GameData.AdsFreeChk;
}

bool AdPlaying() {
    AdManager* ads = AdManager::Instance;
    return ads != nullptr && ads->IsAdPlaying;
}
}  // namespace

void AdPacing::ResetStatics() {
    TotalnowStage = {};
    LoadingShown = {};
    StackEmpty = {};
}

bool AdPacing::Allowed() const {
    const int newest = TotalnowStage ? TotalnowStage() : StageItemManager::Instance()->CurrentStage;
    const bool loading = LoadingShown && LoadingShown();
    // A newest stage of 9 is refused and 10 passes.
    return newest >= StagesBeforeAds && !AdPlaying() && !loading && !AdsRemoved();
}

void AdPacing::StartTimers(bool adsFree) {
    if (adsFree) return;
    StartCoroutine(AddTimechk());
    ResumeAdsTimechk();
}

void AdPacing::GameResultAddChk() { StartCoroutine(AddTimechk()); }

void AdPacing::ResumeAdsTimechk() {
    engine::Log::Info(std::string("ResumeAdsTimechk: ") + (m_add_displaychk ? "True" : "False"));
    // Lowered at once, so a full wait starts even if the previous ticket was unused.
    m_add_displaychk = false;
    StartCoroutine(Add_Display_Time());
}

engine::Co AdPacing::AddTimechk() {
    co_await engine::WaitForSeconds(AdTimerSeconds);
    m_gameresult_add_displaychk = true;
}

engine::Co AdPacing::Add_Display_Time() {
    co_await engine::WaitForSeconds(AdTimerSeconds);
    m_add_displaychk = true;
}

// Leaves out the video and loading checks that adddisplaysetting makes through Allowed, so true
// here does not promise a showing.
bool AdPacing::addisplaychk() const {
    const int newest = TotalnowStage ? TotalnowStage() : StageItemManager::Instance()->CurrentStage;
    return newest >= StagesBeforeAds && !AdsRemoved() && m_gameresult_add_displaychk;
}

void AdPacing::adddisplaysetting() {
    if (!Allowed() || !m_gameresult_add_displaychk) return;
    m_gameresult_add_displaychk = false;
    ++m_fulladdisplaycnt;
    GameResultAddChk();
    AdManager::FullAd_Show();
}

void AdPacing::ResumeAdsChk() {
    if (freemovechk) {
        ResumeAdsTimechk();
        freemovechk = false;
        return;
    }
    if (!Allowed() || !m_add_displaychk) return;
    ++m_fulladdisplaycnt;
    m_add_displaychk = false;
    ResumeAdsTimechk();
    AdManager::FullAd_Show();
}

bool AdPacing::OnResumePauseChk(bool inStage) {
    // One skip is used per return: with both flags set, m_ratechk waits for the next one. Both
    // come before the stage test, so a skip also holds back the pause popup.
    if (freemovechk) {
        ResumeAdsTimechk();
        freemovechk = false;
        return false;
    }
    if (m_ratechk) {
        ResumeAdsTimechk();
        m_ratechk = false;
        return false;
    }
    if (inStage) return true;
    const bool stackEmpty = StackEmpty ? StackEmpty() : Popup_Manager::INSTANCE()->popup_stack.empty();
    if (!Allowed() || !m_add_displaychk || !stackEmpty) return false;
    ++m_fulladdisplaycnt;
    m_add_displaychk = false;
    ResumeAdsTimechk();
    AdManager::FullAd_Show();
    return false;
}
