/*
 * Fills the gift popup's labels and pays the gold as part of opening, so the OK and back actions
 * have nothing left to do but close it.
 */
#include "meta/mission/Special_Gift.h"

#include "meta/StageItemManager.h"
#include "meta/WorldMapUI.h"
#include "meta/shop/PopupParts.h"
#include "platform/core/Methods.h"
#include "platform/ui/UILabel.h"

void Special_Gift::Init() {
    title = economy::Find<engine::UILabel>(*this, "Frame/Title");
    info = economy::Find<engine::UILabel>(*this, "Frame/Info");
    btn = economy::Find<engine::UILabel>(*this, "Frame/OK/Label");
    gold_label = economy::Find<engine::UILabel>(*this, "Frame/Gold");
    if (title) title->SetText(economy::Text(8));
    if (info) info->SetText(economy::Text(9));
    if (btn) btn->SetText(economy::Text(10));
    GiftGodeSetting();
}

// Reads the amount once, so the label, the payment and the map's addmoney agree. Each call pays
// again, so it must run once per opened box.
void Special_Gift::GiftGodeSetting() {
    const int gold = StageItemManager::Instance()->LastGettedGold;
    if (gold_label) gold_label->SetText("+" + std::to_string(gold));
    economy::AddGold(gold);
    if (WorldMapUI* map = WorldMapUI::instance) map->addmoney = gold;
}

void Special_Gift::BackButtonClick() { economy::MoveToTop(*this); }

void Special_Gift::RegisterMethods() { engine::Methods::Register("BackButtonClick", &Special_Gift::BackButtonClick); }
