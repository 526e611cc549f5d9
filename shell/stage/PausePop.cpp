/*
 * Fills the pause popup and carries out its buttons. Popup_Manager calls Init at each opening,
 * which finds the parts, sets the texts and the sound icons, and makes the buttons live again.
 * Resume, retry and quit then set their flags first and start the close last, because a root that
 * cannot animate finishes its close within the same call. The two sound switches keep the popup
 * open and write their state to the SoundManager, the saved preferences and GameRoot's game data.
 */
#include "shell/stage/PausePop.h"

#include "match/MatchManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Methods.h"
#include "platform/core/Random.h"
#include "platform/core/Recorder.h"
#include "platform/layout/UIComponents.h"
#include "platform/layout/UILayout.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/PopupClose.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/SoundManager.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/TableDataManager.h"

void PausePop::Register() {
    engine::UIComponents::Register<PausePop>("PausePop");
    engine::Methods::Register("resumeClick", &PausePop::resumeClick);
    engine::Methods::Register("moveToGameinfo", &PausePop::moveToGameinfo);
    engine::Methods::Register("QuitClick", &PausePop::QuitClick);
    engine::Methods::Register("EffectSoundSetting", &PausePop::EffectSoundSetting);
    engine::Methods::Register("BGSoundSetting", &PausePop::BGSoundSetting);
}

bool PausePop::shown() const { return gameObject()->activeSelf(); }

void PausePop::Bind() {
    if (m_Bound) return;
    // Set before the search, so a part the layout lacks stays null and is not searched for again;
    // each use tests its part first.
    m_Bound = true;
    engine::GameObject* root = gameObject();
    title = engine::UILayout::Find<engine::UILabel>(root, "Frame/Title");
    resume = engine::UILayout::Find<engine::UILabel>(root, "Frame/Resume/Text");
    gameinfo = engine::UILayout::Find<engine::UILabel>(root, "Frame/Retry/Text");
    quit = engine::UILayout::Find<engine::UILabel>(root, "Frame/Quit/Text");
    effect_off = engine::UILayout::Find<engine::UISprite>(root, "Frame/Effect/Icon");
    bgsound_off = engine::UILayout::Find<engine::UISprite>(root, "Frame/Music/Icon");
}

void PausePop::Init() {
    engine::RecordCall("PausePop", "Init");
    Bind();
    // The same root serves every opening, and this is where the flag of the last close is lifted;
    // without it the three closing buttons would stay dead.
    m_Closing = false;
    TableDataManager* texts = TableDataManager::Instance();
    if (title) title->SetText(texts->GetLocalizeText(TitleText));
    if (resume) resume->SetText(texts->GetLocalizeText(ResumeText));
    if (gameinfo) gameinfo->SetText(texts->GetLocalizeText(RetryText));
    if (quit) quit->SetText(texts->GetLocalizeText(QuitText));
    // Popup_Manager::OnResumePauseChk sets this flag when a return to the app opened the popup. It
    // is cleared first, so one return leads to one check for an interstitial; an opening from the
    // pause button skips it.
    if (GameRoot* root = GameRoot::Instance; root != nullptr && root->OnResumechk) {
        root->OnResumechk = false;
        Popup_Manager::INSTANCE()->ResumeAdsChk();
    }
    optionchk();
}

void PausePop::optionchk() {
    Bind();
    if (effect_off) {
        // The effect switch uses the icon_bgm pair and the music switch the icon_sound pair, here
        // and in the two methods below, so a change must be made in both places. A preference not
        // yet saved counts as on.
        effect_off->SetSpriteName(SecurityPlayerPrefs::GetBool("isEffect", true) ? "icon_bgm" : "icon_bgm_off");
    }
    if (bgsound_off) {
        bgsound_off->SetSpriteName(SecurityPlayerPrefs::GetBool("isBGM", true) ? "icon_sound" : "icon_sound_off");
    }
}

void PausePop::EffectSoundSetting() {
    Bind();
    GameRoot* root = GameRoot::Instance;
    SoundManager* sound = SoundManager::Instance();
    // GameRoot's copy decides when there is one, otherwise the SoundManager's own switch.
    const bool on = root != nullptr ? root->m_GameData.Effect_Snd : sound->isEffect;
    if (on) {
        sound->isEffect = false;
        SecurityPlayerPrefs::SetBool("isEffect", false);
        if (effect_off) effect_off->SetSpriteName("icon_bgm_off");
    } else {
        sound->isEffect = true;
        sound->PlayEffect("button_click", false, 1.0f);
        SecurityPlayerPrefs::SetBool("isEffect", true);
        if (effect_off) effect_off->SetSpriteName("icon_bgm");
    }
    // Uses the state read at the start: with Effect_Snd true the branch above switched off, and
    // false is stored here.
    if (root != nullptr) root->m_GameData.Effect_Snd = !on;
}

void PausePop::BGSoundSetting() {
    Bind();
    GameRoot* root = GameRoot::Instance;
    SoundManager* sound = SoundManager::Instance();
    // A press during a cross-fade leaves the switch as it is.
    if (sound->isFading) return;
    // Decided by the SoundManager's switch, not by GameRoot's copy as for the effects; Bg_Snd is
    // only written here.
    if (!sound->isBGM) {
        sound->isBGM = true;
        sound->PlayEffect("button_click", false, 1.0f);
        sound->PlayBGM(engine::Random::Range(0, 2) == 0 ? "play_bgm1" : "play_bgm2", true, true, 1.0f);
        SecurityPlayerPrefs::SetBool("isBGM", true);
        if (bgsound_off) bgsound_off->SetSpriteName("icon_sound");
        if (root != nullptr) root->m_GameData.Bg_Snd = true;
    } else {
        sound->isBGM = false;
        sound->PlayEffect("button_click", false, 1.0f);
        sound->StopBGM(false, 0.5f);
        SecurityPlayerPrefs::SetBool("isBGM", false);
        if (bgsound_off) bgsound_off->SetSpriteName("icon_sound_off");
        if (root != nullptr) root->m_GameData.Bg_Snd = false;
    }
}

namespace {
// Starts the root's close animation (or closes the popup at once without one).
void ComeBack(PausePop& pop) {
    if (auto* closer = pop.GetComponent<Parent_Pop>()) {
        closer->ComeBackGame();
    } else {
        Popup_Manager::INSTANCE()->Popup_Pop();
    }
}
}  // namespace

void PausePop::resumeClick() {
    engine::RecordCall("PausePop", "resumeClick");
    // A second press, or the back key through BackButtonClick, does nothing while the closing clip
    // still runs.
    if (m_Closing || !shown()) return;
    m_Closing = true;
    ComeBack(*this);
}

void PausePop::moveToGameinfo() {
    engine::RecordCall("PausePop", "moveToGameinfo");
    if (m_Closing || !shown()) return;
    m_Closing = true;
    // Must be set before ComeBack: Parent_Pop::Popup_pop_Game reads it at the end of the close and
    // starts the replay, and that end may come within the ComeBack call.
    if (GameRoot* root = GameRoot::Instance) root->m_replaychk = true;
    if (MatchManager* match = MatchManager::Instance) {
        // With RetryFailMoves at 5, a retry with 5 moves left counts as a failure and one with 6
        // does not.
        if (match->m_CSD && match->m_CSD->limit_Move <= RetryFailMoves) match->StageFailCount(true);
        match->Analytics_GameEnd(false);
    }
    ComeBack(*this);
}

void PausePop::QuitClick() {
    engine::RecordCall("PausePop", "QuitClick");
    if (m_Closing || !shown()) return;
    m_Closing = true;
    GameRoot* root = GameRoot::Instance;
    if (root != nullptr) {
        root->m_GameData.GamePlayFirst = false;
        if (!root->newstageclear) root->playquitchk = true;
        if (QuitFlags) QuitFlags(root->newstageclear);
    }
    // The key's spelling belongs to the saved data; under another spelling the stored value would
    // no longer be found.
    SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
    Popup_Manager* popups = Popup_Manager::INSTANCE();
    // The interstitial is asked for before the close starts; adddisplaysetting repeats these
    // conditions and also holds back while an ad plays or the loading screen shows.
    if (popups->addisplaychk()) popups->adddisplaysetting();
    if (MatchManager* match = MatchManager::Instance) match->Analytics_GameEnd(false);
    if (auto* closer = GetComponent<Parent_Pop>()) {
        closer->MoveToBottom();
    } else {
        // Without a Parent_Pop the two steps of its Popup_pop_WorldMap are done by hand: first the
        // pop, then the route to the map.
        popups->Popup_Pop();
        if (PopupRoutes::ToWorldMap) PopupRoutes::ToWorldMap();
    }
}
