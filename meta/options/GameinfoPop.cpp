/*
 * Steps through the help pages by keeping an index, nowpage, and activating the one page that
 * matches it. Init collects the pages once but returns to the first page and refreshes the texts
 * at every opening. Turning a page changes the index first, then the page and the counter.
 */
#include "meta/options/GameinfoPop.h"

#include <string>

#include "meta/options/PopupParts.h"
#include "platform/core/Methods.h"
#include "platform/layout/UIComponents.h"
#include "platform/ui/UILabel.h"
#include "shell/stage/PopupClose.h"
#include "shell/stage/SoundManager.h"

void GameinfoPop::Init() {
    if (!title) {
        title = popupparts::Find<engine::UILabel>(*this, "Frame/Title");
        nowpagelabel = popupparts::Find<engine::UILabel>(*this, "Frame/Counter");
        nextlabel = popupparts::Find<engine::UILabel>(*this, "Frame/Next/Label");
        m_childPop = GetComponent<Child_Pop>();
        infopage.clear();
        // Pages missing from the layout are skipped and later ones move up, so an index in
        // infopage equals the page number only when all are present.
        for (int i = 0; i < PageCount; ++i) {
            engine::Ref<engine::GameObject> page = popupparts::FindObject(*this, "Frame/Pages/Page" + std::to_string(i));
            if (page) infopage.push_back(page);
        }
    }
    nowpage = 0;
    ShowPage(nowpage);
    nowpageSetting();
    if (title) title->SetText(popupparts::Text(21));
    if (nextlabel) nextlabel->SetText(popupparts::Text(23));
    for (std::size_t i = 0; i < infopage.size(); ++i) {
        std::vector<engine::UILabel*> labels = infopage[i]->GetComponentsInChildren<engine::UILabel>(true);
        // Each page's first label gets its text by position: index 0 takes text 24 and index 8
        // takes text 32.
        if (!labels.empty()) labels.front()->SetText(popupparts::Text(FirstPageText + static_cast<int>(i)));
    }
    popupparts::FontChange(*this);
}

void GameinfoPop::ShowPage(int page) {
    for (std::size_t i = 0; i < infopage.size(); ++i) infopage[i]->SetActive(static_cast<int>(i) == page);
}

void GameinfoPop::nowpageSetting() {
    // The index counts from zero, so page 0 reads "1/9". The total is written out here and has to
    // change along with PageCount.
    if (nowpagelabel) nowpagelabel->SetText(std::to_string(nowpage + 1) + "/9");
}

void GameinfoPop::NextPage() {
    // With nine pages, index 8 gives 9 >= 9 and closes. An empty list closes at once too, as 1 >=
    // 0.
    if (nowpage + 1 >= static_cast<int>(infopage.size())) {
        popupparts::CloseToTop(*this);
        return;
    }
    nowpage += 1;
    ShowPage(nowpage);
    nowpageSetting();
    SoundManager::Instance()->PlayEffect("button_click");
}

void GameinfoPop::BackButtonClick() { popupparts::CloseToTop(*this); }

void GameinfoPop::RegisterTypes() {
    engine::UIComponents::Register<GameinfoPop>("GameinfoPop");
    engine::Methods::Register("NextPage", &GameinfoPop::NextPage);
    engine::Methods::Register("BackButtonClick", &GameinfoPop::BackButtonClick);
}
