/*
 * Asks the player to confirm leaving the game, filling the texts and preparing the advertisement
 * panel anew at each opening. Progress is saved at both ends of the dialogue, so what changed
 * while it was open is stored too.
 */
#include "meta/options/GameQuitPop.h"

#include <vector>

#include "meta/options/PopupParts.h"
#include "platform/core/Methods.h"
#include "platform/core/Settings.h"
#include "platform/device/Application.h"
#include "platform/layout/UIComponents.h"
#include "platform/ui/UILabel.h"
#include "services/NativeAD.h"
#include "services/Native_Brige.h"
#include "storage/SecurityPlayerPrefs.h"

void GameQuitPop::Init() {
    SecurityPlayerPrefs::Save();
    // The lookups are kept between openings, with title as the mark that they were done. The first
    // NativeAD found among the children is used, and a layout without one leaves the panel empty.
    if (!title) {
        title = popupparts::Find<engine::UILabel>(*this, "Frame/Title");
        info = popupparts::Find<engine::UILabel>(*this, "Frame/Info");
        quit = popupparts::Find<engine::UILabel>(*this, "Frame/Quit/Label");
        keepgame = popupparts::Find<engine::UILabel>(*this, "Frame/Keep/Label");
        std::vector<NativeAD*> panels = GetComponentsInChildren<NativeAD>(true);
        if (!panels.empty()) _NativeAD = panels.front();
    }
    if (title) title->SetText(popupparts::Text(35));
    if (info) info->SetText(popupparts::Text(36));
    if (quit) quit->SetText(popupparts::Text(37));
    if (keepgame) keepgame->SetText(popupparts::Text(38));
    popupparts::FontChange(*this);
    if (_NativeAD) _NativeAD->Init(NativePanelType::GameQuit, true);
}

void GameQuitPop::GameQuit() {
    // The save has to come before the quit request, because nothing after that request can be
    // relied on to run.
    SecurityPlayerPrefs::Save();
    Native_Brige::Application_Quit();
}

void GameQuitPop::KeepPlay() { popupparts::CloseToBottom(*this); }

void GameQuitPop::moregameclick() { engine::Application::OpenURL(engine::Settings::Get("links.developer_page")); }

void GameQuitPop::RegisterTypes() {
    engine::UIComponents::Register<GameQuitPop>("GameQuitPop");
    engine::Methods::Register("GameQuit", &GameQuitPop::GameQuit);
    engine::Methods::Register("KeepPlay", &GameQuitPop::KeepPlay);
    engine::Methods::Register("moregameclick", &GameQuitPop::moregameclick);
}
