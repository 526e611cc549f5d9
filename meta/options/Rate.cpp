/*
 * Fills the rating prompt's labels and handles its two ways out. Init switches the result popup's
 * native-ad buttons off, and both moveToRate and ExitClick switch them back on, so a new way out
 * has to do the same.
 */
#include "meta/options/Rate.h"

#include "meta/options/PopupParts.h"
#include "platform/core/Methods.h"
#include "platform/core/Settings.h"
#include "platform/device/Application.h"
#include "platform/layout/UIComponents.h"
#include "platform/ui/UILabel.h"
#include "services/NativeAD.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/Popup_Manager.h"
#include "storage/SecurityPlayerPrefs.h"

void Rate::Init() {
    // The title stands for all three lookups: once it is found, later Init calls skip them.
    if (!title) {
        title = popupparts::Find<engine::UILabel>(*this, "Frame/Title");
        info = popupparts::Find<engine::UILabel>(*this, "Frame/Info");
        Btn = popupparts::Find<engine::UILabel>(*this, "Frame/Rate/Label");
    }
    if (title) title->SetText(popupparts::Text(5));
    if (info) info->SetText(popupparts::Text(6));
    if (Btn) Btn->SetText(popupparts::Text(7));
    popupparts::FontChange(*this);
    SetResultNativeButton(false);
}

void Rate::SetResultNativeButton(bool on) {
    // With no object in the result popup's slot there is no button to switch, and the call does
    // nothing.
    engine::GameObject* result = Popup_Manager::INSTANCE()->popup_list[ResultPopup].get();
    if (result == nullptr) return;
    for (NativeAD* ad : result->GetComponentsInChildren<NativeAD>(true)) ad->SetButtonState(on);
}

void Rate::moveToRate() {
    if (GameRoot* game = GameRoot::Instance) {
        game->m_ratechk = true;
        game->m_ratepopchk = false;
        // Each answer goes both to the game data in memory and to the stored preferences; changing
        // only one would let them disagree.
        game->m_GameData.RateRecodeIndex = -1;
        SecurityPlayerPrefs::SetInt("RatePopupStage", -1);
        game->m_GameData.RateRecodeChk = true;
        SecurityPlayerPrefs::SetBool("raterecodechk", true);
    }
    engine::Application::OpenURL(engine::Settings::Get("links.store_default"));
    popupparts::CloseToTop(*this);
    SetResultNativeButton(true);
}

void Rate::ExitClick() {
    if (GameRoot* game = GameRoot::Instance) game->m_ratepopchk = false;
    SetResultNativeButton(true);
    popupparts::CloseToTop(*this);
}

void Rate::RegisterTypes() {
    engine::UIComponents::Register<Rate>("Rate");
    engine::Methods::Register("moveToRate", &Rate::moveToRate);
    engine::Methods::Register("ExitClick", &Rate::ExitClick);
}
