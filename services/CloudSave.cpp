/*
 * Each public call becomes one OpenSavedGame request on the game services component, differing in
 * direction, sign-in flag and overlay; without that component an error is logged and nothing is
 * opened.
 */
#include "services/CloudSave.h"

#include "platform/core/Log.h"
#include "services/GPGS_Manager.h"

namespace {

void Open(GPGS_Manager::SaveGameType type, bool bLogin, LoadingType loading) {
    GPGS_Manager* games = GPGS_Manager::Instance;
    if (games == nullptr) {
        engine::Log::Error("cloud save: no game services in the scene");
        return;
    }
    games->OpenSavedGame(CloudSave::SavedGameName, type, bLogin, loading);
}

}  // namespace

void CloudSave::Save() { Open(GPGS_Manager::SaveGameType::Save, true, LoadingType::Circle); }
void CloudSave::Load() { Open(GPGS_Manager::SaveGameType::Load, true, LoadingType::Circle); }
void CloudSave::SaveAfterPurchase() { Open(GPGS_Manager::SaveGameType::Save, false, LoadingType::Icon); }
