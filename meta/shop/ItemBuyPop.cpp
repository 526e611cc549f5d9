/*
 * Sells one kind of booster during a stage, for gold or for a watched video. Init settles itemkind
 * and itemprice, and both ways of paying rely on them. itembuy takes the gold or, when it is
 * short, sends the player to the shop; OnClickAdReward reaches EndAdCallback, which gives
 * AdBuyCount boosters and takes no gold. After either payment Refresh tells the stage display to
 * update the count for that kind.
 */
#include "meta/shop/ItemBuyPop.h"

#include "meta/shop/PopupParts.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/ui/UILabel.h"
#include "services/AdManager.h"
#include "shell/stage/Analytics.h"
#include "shell/stage/PopupClose.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/SoundManager.h"
#include "shell/stage/UI_ThreeMatch.h"
#include "storage/TableDataManager.h"

namespace {
constexpr int kShop = 2;
}  // namespace

void ItemBuyPop::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    titletxt = economy::Find<engine::UILabel>(*this, "Frame/Title");
    itemname = economy::Find<engine::UILabel>(*this, "Frame/Name");
    iteminfo = economy::Find<engine::UILabel>(*this, "Frame/Info");
    buylabel = economy::Find<engine::UILabel>(*this, "Frame/Buy/Label");
    itempricelabel = economy::Find<engine::UILabel>(*this, "Frame/Buy/Price");
    childpop = GetComponent<Child_Pop>();
    // The order below is the booster number: 0 hammer, 1 bomb, 2 lightning. Init compares the
    // position with itemkind, so reordering the names would show the wrong effect.
    itemeffectlist.clear();
    for (const char* name : {"Frame/Hammer", "Frame/Bomb", "Frame/Lightning"}) {
        itemeffectlist.emplace_back(economy::FindObject(*this, name));
    }
}

void ItemBuyPop::Init() {
    Bind();
    // The stage display's choice wins. Without a display, or when it holds None, the itemkind
    // already stored is used.
    if (const UI_ThreeMatch* hud = UI_ThreeMatch::Instance; hud != nullptr && hud->ItemBuyKind != CashItem::None) {
        itemkind = static_cast<int>(hud->ItemBuyKind);
    }
    // Checked before use, because itemkind is added to text numbers and to a price row below.
    if (itemkind < 0 || itemkind > 2) {
        engine::Log::Error("ItemBuyPop: no booster " + std::to_string(itemkind) + "; the hammer is offered");
        itemkind = 0;
    }
    for (std::size_t i = 0; i < itemeffectlist.size(); ++i) {
        economy::SetActive(itemeffectlist[i].get(), static_cast<int>(i) == itemkind);
    }
    if (titletxt) titletxt->SetText(economy::Text(185));
    if (buylabel) buylabel->SetText(economy::Text(186));
    if (itemname) itemname->SetText(economy::Text(48 + itemkind));
    if (iteminfo) iteminfo->SetText(economy::Text(51 + itemkind));
    const auto& prices = TableDataManager::Instance()->m_buyprice;
    // Booster prices start at row 4 of the price table. For itemkind 1 this reads row 5, next to
    // name text 49 and info text 52.
    const std::size_t row = static_cast<std::size_t>(itemkind + 4);
    if (row < prices.size()) {
        itemprice = prices[row].buyprice;
    } else {
        // Without a price the booster is not sold for gold.
        engine::Log::Error("ItemBuyPop: the price table has no row " + std::to_string(row) + "; not sold for gold");
        // A negative price means not for sale: the label shows "-" and itembuy returns at once.
        // The video offer does not look at the price.
        itemprice = -1;
    }
    if (itempricelabel) itempricelabel->SetText(itemprice >= 0 ? std::to_string(itemprice) : "-");
}

void ItemBuyPop::Refresh() const {
    if (UI_ThreeMatch* hud = UI_ThreeMatch::Instance) hud->CashItemUpdate(itemkind);
}

void ItemBuyPop::itembuy() {
    GameData* save = economy::Save();
    if (save == nullptr || itemprice < 0) return;
    // Exactly enough gold is enough: 100 gold at a price of 100 leaves 0 and buys, while 99 leaves
    // -1 and opens the shop.
    if (save->MyGold - itemprice < 0) {
        // The banner is hidden before the shop opens only for players who have not bought the
        // ad-free offer.
        if (!save->AdsFreeChk) {
            engine::Log::Info("Buy item");
            AdManager::ShowBanner(false);
        }
        Popup_Manager* popups = Popup_Manager::INSTANCE();
        popups->popup_index = kShop;
        // This popup is not closed here, and itemkind and itemprice stay set, so the purchase can
        // be tried again after a visit to the shop.
        popups->Popup_Push();
    } else {
        SoundManager::Instance()->PlayEffect("buy", false, 1.0f);
        // The price is taken as a negative amount through the same call that pays gold out.
        economy::AddGold(-itemprice);
        economy::AddBooster(itemkind, GoldBuyCount);
        economy::MoveToTop(*this);
    }
    Refresh();
}

void ItemBuyPop::OnClickAdReward() {
    AdManager* ads = AdManager::Instance;
    if (ads == nullptr) return;
    // The report arrives after this method has ended, so the callback tests self before it calls
    // EndAdCallback.
    engine::Ref<ItemBuyPop> self(this);
    ads->Ad_Show(
        [self](bool success) {
            if (self) self->EndAdCallback(success);
        },
        nullptr, FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, "ItemBuyAD");
}

void ItemBuyPop::EndAdCallback(bool success) {
    // Paid only while the popup still offers it (a late report after it closed pays nothing).
    if (!success || !gameObject()->activeInHierarchy()) return;
    SoundManager::Instance()->PlayEffect("buy", false, 1.0f);
    economy::AddBooster(itemkind, AdBuyCount);
    economy::MoveToTop(*this);
    // Comes after AddBooster, so the stage display is told to update once the new boosters have
    // been added.
    Refresh();
    Analytics::Instance()->logEvent(FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, "BuyItemAD", -1);
}

void ItemBuyPop::BackButtonClick() { economy::MoveToTop(*this); }

void ItemBuyPop::RegisterMethods() {
    engine::Methods::Register("itembuy", &ItemBuyPop::itembuy);
    engine::Methods::Register("OnClickAdReward", &ItemBuyPop::OnClickAdReward);
    engine::Methods::Register("BackButtonClick", &ItemBuyPop::BackButtonClick);
}
