// The options popup's way to the cloud saved game (one saved game, "gm_sd", holding the
// whole-save JSON). Each call runs the game services' chain (GPGS_Manager): sign-in first
// when the player is signed out, the busy overlay while it runs, and the notice popup with
// the outcome (saved 192, save failed 193, loaded 195, load failed 196).
//
//   CloudSave::Save();   // after the player confirmed notice 191
//   CloudSave::Load();   // after the player confirmed notice 194; the loaded save goes through
//                        // the checked import and replaces this device's save
#pragma once

class CloudSave {
public:
    static constexpr const char* SavedGameName = "gm_sd";

    static void Save();
    static void Load();
    // The silent save after a completed purchase (icon overlay; no notice over the shop).
    static void SaveAfterPurchase();
};
