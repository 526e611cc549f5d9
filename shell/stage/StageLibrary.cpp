#include "shell/stage/StageLibrary.h"

#include "shell/stage/GameRoot.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/SoundPlayer.h"
#include "shell/stage/UI_ThreeMatch.h"
#include "storage/CurrentSave.h"
#include "storage/StorageLibrary.h"

void StageLibrary::Register() {
    StorageLibrary::Register();
    UI_ThreeMatch::RegisterMethods();
    Popup_Manager::RegisterTypes();
    SoundPlayer::RegisterMethods();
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
