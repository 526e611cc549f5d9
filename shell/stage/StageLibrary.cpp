/*
 * Registers the storage layer first, then the stage's components and button methods, and last
 * gives CurrentSave its access to the game root's data.
 */
#include "shell/stage/StageLibrary.h"

#include "effects/EffectComponents.h"
#include "shell/stage/BonusSkipButton.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/MissionPop.h"
#include "shell/stage/PausePop.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/SoundPlayer.h"
#include "shell/stage/Text_Ani.h"
#include "shell/stage/TutorialManager.h"
#include "shell/stage/UI_ThreeMatch.h"
#include "storage/CurrentSave.h"
#include "storage/StorageLibrary.h"

void StageLibrary::Register() {
    StorageLibrary::Register();
    UI_ThreeMatch::RegisterMethods();
    BonusSkipButton::Register();
    Text_Ani::Register();
    TutorialManager::Register();
    MissionPop::Register();
    PausePop::Register();
    Popup_Manager::RegisterTypes();
    SoundPlayer::RegisterMethods();
    // The effect components that layouts and effect templates name.
    RegisterEffectComponents();
    // Both look-ups read GameRoot::Instance on each call instead of keeping a pointer, so they can
    // be installed before the root exists and follow it when it changes. Without a root they
    // return null.
    CurrentSave::InstallSave(
        [] {
            GameRoot* root = GameRoot::Instance;
            return root != nullptr ? &root->m_GameData : nullptr;
        },
        []() -> const WorldData* {
            GameRoot* root = GameRoot::Instance;
            return root != nullptr ? &root->m_WorldData : nullptr;
        });
}
