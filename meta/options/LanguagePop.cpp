/*
 * Lets the player pick a language and redraws whatever depends on it. A choice loads the texts for
 * its code and then runs Init again, so opening the popup and changing the language share one
 * refresh path. The table's currentLanguage is the source of truth; the popup's own index is read
 * back from it each time.
 */
#include "meta/options/LanguagePop.h"

#include <string>

#include "meta/UI_WorldMap.h"
#include "meta/WorldMapUI.h"
#include "meta/options/PopupParts.h"
#include "platform/core/Methods.h"
#include "platform/layout/UIComponents.h"
#include "platform/ui/UILabel.h"
#include "storage/TableDataManager.h"

namespace {
// The options popup uses the same text for its language button.
constexpr int kTitle = 184;
}

void LanguagePop::Bind() {
    if (titletxt) return;
    titletxt = popupparts::Find<engine::UILabel>(*this, "Frame/Title");
    languagelist.clear();
    for (const char* code : Codes) {
        // An entry is added even when its mark is not found, so that position in the list stays
        // equal to the language number. Users of the list therefore check each entry.
        languagelist.push_back(popupparts::FindObject(*this, std::string("Frame/List/") + code + "/Mark"));
    }
}

void LanguagePop::Init() {
    Bind();
    nowLanguageindex = static_cast<int>(TableDataManager::Instance()->currentLanguage);
    for (auto& mark : languagelist) {
        if (mark) mark->SetActive(false);
    }
    // The number comes from a cast, so it is checked against the list before indexing.
    if (nowLanguageindex >= 0 && nowLanguageindex < static_cast<int>(languagelist.size()) && languagelist[nowLanguageindex]) {
        languagelist[nowLanguageindex]->SetActive(true);
    }
    if (titletxt) titletxt->SetText(popupparts::Text(kTitle));
    popupparts::FontChange(*this);
    // The map and its HUD may not exist while the popup is open; each is refreshed only when
    // present.
    if (UI_WorldMap* map = UI_WorldMap::Instance) {
        popupparts::FontChange(*map);
        map->InitCurStageLabel();
    }
    if (WorldMapUI* hud = WorldMapUI::instance) {
        popupparts::FontChange(*hud);
        hud->changeJPButton();
    }
}

void LanguagePop::Choose(int index) {
    if (index < 0 || index >= LanguageCount) return;
    nowLanguageindex = index;
    // The texts must be switched before Init, which reads the new language and its strings.
    // Choosing 2, for example, loads "ja" and moves the mark to the third entry.
    TableDataManager::Instance()->LocalTextSetting(Codes[static_cast<std::size_t>(index)]);
    Init();
}

void LanguagePop::ExitClick() { popupparts::CloseToBottom(*this); }

void LanguagePop::RegisterTypes() {
    using engine::Methods;
    engine::UIComponents::Register<LanguagePop>("LanguagePop");
    Methods::Register("ko_Click", &LanguagePop::ko_Click);
    Methods::Register("en_Click", &LanguagePop::en_Click);
    Methods::Register("ja_Click", &LanguagePop::ja_Click);
    Methods::Register("ch_tw_Click", &LanguagePop::ch_tw_Click);
    Methods::Register("ch_cn_Click", &LanguagePop::ch_cn_Click);
    Methods::Register("de_Click", &LanguagePop::de_Click);
    Methods::Register("fr_Click", &LanguagePop::fr_Click);
    Methods::Register("Russia_Click", &LanguagePop::Russia_Click);
    Methods::Register("Spain_Click", &LanguagePop::Spain_Click);
    Methods::Register("Arab_Click", &LanguagePop::Arab_Click);
    Methods::Register("ExitClick", &LanguagePop::ExitClick);
    Methods::Register("BackButtonClick", &LanguagePop::BackButtonClick);
}
