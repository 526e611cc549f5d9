#include "shell/stage/StageLibrary.h"

#include "shell/stage/GameRoot.h"
#include "storage/CurrentSave.h"
#include "storage/StorageLibrary.h"

void StageLibrary::Register() {
    StorageLibrary::Register();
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
