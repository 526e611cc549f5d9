#include "shell/stage/PausePop.h"

#include "match/MatchManager.h"
#include "platform/core/Methods.h"
#include "platform/core/Random.h"
#include "platform/core/Recorder.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/SoundManager.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/TableDataManager.h"

void PausePop::Register() {
    engine::Methods::Register("resumeClick", &PausePop::resumeClick);
    engine::Methods::Register("moveToGameinfo", &PausePop::moveToGameinfo);
    engine::Methods::Register("QuitClick", &PausePop::QuitClick);
    engine::Methods::Register("EffectSoundSetting", &PausePop::EffectSoundSetting);
    engine::Methods::Register("BGSoundSetting", &PausePop::BGSoundSetting);
}

void PausePop::Init() {
    engine::RecordCall("PausePop", "Init");
    TableDataManager* texts = TableDataManager::Instance();
    if (title) title->SetText(texts->GetLocalizeText(TitleText));
    if (resume) resume->SetText(texts->GetLocalizeText(ResumeText));
    if (gameinfo) gameinfo->SetText(texts->GetLocalizeText(RetryText));
    if (quit) quit->SetText(texts->GetLocalizeText(QuitText));
    optionchk();
}

void PausePop::optionchk() {
    if (effect_off) {
        effect_off->SetSpriteName(SecurityPlayerPrefs::GetBool("isEffect", true) ? "icon_bgm" : "icon_bgm_off");
    }
    if (bgsound_off) {
        bgsound_off->SetSpriteName(SecurityPlayerPrefs::GetBool("isBGM", true) ? "icon_sound" : "icon_sound_off");
    }
}

void PausePop::EffectSoundSetting() {
    GameRoot* root = GameRoot::Instance;
    SoundManager* sound = SoundManager::Instance();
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
    if (root != nullptr) root->m_GameData.Effect_Snd = !on;
}

void PausePop::BGSoundSetting() {
    GameRoot* root = GameRoot::Instance;
    SoundManager* sound = SoundManager::Instance();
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

void PausePop::resumeClick() {
    engine::RecordCall("PausePop", "resumeClick");
    if (!shown()) return;
    SoundManager::Instance()->PlayEffect("button_click", false, 1.0f);
    Close();
}

void PausePop::moveToGameinfo() {
    engine::RecordCall("PausePop", "moveToGameinfo");
    if (!shown()) return;
    Close();
    if (MatchManager* match = MatchManager::Instance) {
        if (match->m_CSD && match->m_CSD->limit_Move <= RetryFailMoves) match->StageFailCount(true);
        match->Analytics_GameEnd(false);
    }
    if (OnRetry) OnRetry();
}

void PausePop::QuitClick() {
    engine::RecordCall("PausePop", "QuitClick");
    if (!shown()) return;
    if (GameRoot* root = GameRoot::Instance) root->m_GameData.GamePlayFirst = false;
    SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
    Close();
    if (MatchManager* match = MatchManager::Instance) match->Analytics_GameEnd(false);
    if (OnQuit) OnQuit();
}
