/*
 * Shows the share offer and, on the share button, closes the popup, hides the map's icon, records
 * the share and then calls the social manager. The map, the game root and the social manager are
 * checked separately, so a missing one skips only its own step.
 */
#include "meta/options/SharePop.h"

#include "meta/WorldMapUI.h"
#include "meta/options/PopupParts.h"
#include "platform/core/Methods.h"
#include "platform/layout/UIComponents.h"
#include "platform/ui/UILabel.h"
#include "services/FaceBook_Manager.h"
#include "shell/stage/GameRoot.h"
#include "storage/SecurityPlayerPrefs.h"

void SharePop::Init() {
    if (!title_txt) {
        title_txt = popupparts::Find<engine::UILabel>(*this, "Frame/Title");
        notice_txt = popupparts::Find<engine::UILabel>(*this, "Frame/Notice");
    }
    if (title_txt) title_txt->SetText(popupparts::Text(190));
    if (notice_txt) notice_txt->SetText(popupparts::Text(223));
    popupparts::FontChange(*this);
}

void SharePop::ButtonClick() {
    popupparts::CloseComeBack(*this);
    if (WorldMapUI* map = WorldMapUI::instance) {
        if (map->Share_icon) map->Share_icon->SetActive(false);
    }
    if (GameRoot* game = GameRoot::Instance) {
        // The share is recorded before ShareLink is called and its outcome is not consulted, so
        // the button press itself is what counts.
        game->m_GameData.sharechk = true;
        SecurityPlayerPrefs::SetBool("sharechk", true);
    }
    if (FaceBook_Manager* social = FaceBook_Manager::Instance) social->ShareLink();
}

void SharePop::ExitClick() { popupparts::CloseComeBack(*this); }

void SharePop::RegisterTypes() {
    engine::UIComponents::Register<SharePop>("SharePop");
    engine::Methods::Register("ButtonClick", &SharePop::ButtonClick);
    engine::Methods::Register("ExitClick", &SharePop::ExitClick);
}
