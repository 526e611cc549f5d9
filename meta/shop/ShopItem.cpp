/*
 * Shows one shop row and turns its index into the product to buy. Init binds the widgets, resets
 * the look and stores the index; the setters then fill in gold, counts, price and badges. The
 * setters skip widgets the layout lacks, so a row works with only some of them, but called before
 * Init they have nothing to write to.
 */
#include "meta/shop/ShopItem.h"

#include "meta/shop/PopupParts.h"
#include "platform/core/Log.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "services/InAppPurchaser.h"
#include "shell/stage/SoundManager.h"
#include "storage/TimeManager.h"

using economy::SetActive;

void ShopItem::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    paylabel = economy::Find<engine::UILabel>(*this, "Buy/Price");
    goldlabel = economy::Find<engine::UILabel>(*this, "Gold");
    goldicon = economy::Find<engine::UISprite>(*this, "GoldIcon");
    itemGroup = economy::FindObject(*this, "Items");
    itemLabels.clear();
    for (const char* name : {"Items/Hammer/Count", "Items/Bomb/Count", "Items/Lightning/Count"}) {
        // Labels that are not found are left out, so positions in itemLabels need not match
        // hammer, bomb, lightning. ItemSetting is unaffected, as it writes one count to them all.
        if (auto* label = economy::Find<engine::UILabel>(*this, name)) itemLabels.emplace_back(label);
    }
    shopsale = economy::FindObject(*this, "Sale");
    salegold = economy::Find<engine::UILabel>(*this, "Sale/Gold");
    beforesalegold = economy::Find<engine::UILabel>(*this, "Sale/Before");
    saleprecent = economy::Find<engine::UILabel>(*this, "Sale/Percent");
    mostpopular = economy::FindObject(*this, "MostPopular");
    bestvalue = economy::FindObject(*this, "BestValue");
    m_button = economy::FindObject(*this, "Buy");
    if (m_button) {
        if (auto* button = m_button->GetComponent<engine::UIButton>()) {
            engine::EventDelegate::Set(button->onClick, engine::EventDelegate(this, "BuyCoinClick"));
        }
    }
}

void ShopItem::Init(int index) {
    Bind();
    // The sale flag is read only here, so a row keeps its look until the next Init. The sale block
    // and the plain gold label are never both switched on.
    const bool sale = TimeManager::Instance()->supersaletimechk;
    SetActive(shopsale.get(), sale);
    if (goldlabel) SetActive(goldlabel->gameObject(), !sale);
    // Both badges are hidden on every Init, so a reused row does not keep an old one;
    // displaymostpopular and displaybestvalue must therefore come after it.
    SetActive(mostpopular.get(), false);
    SetActive(bestvalue.get(), false);
    // Only the package rows show their boosters.
    SetActive(itemGroup.get(), index >= 6);
    itemindex = index;
}

void ShopItem::GoldSetting(int gold) {
    if (goldlabel) goldlabel->SetText(std::to_string(gold));
}

void ShopItem::ItemSetting(int cnt) {
    for (const auto& label : itemLabels) {
        if (label) label->SetText(std::to_string(cnt));
    }
}

void ShopItem::PaySetting(const std::string& pay) {
    if (paylabel) paylabel->SetText(pay);
}

void ShopItem::SaleGoldSetting(int beforeglod, int nowgold) {
    if (beforesalegold) beforesalegold->SetText(std::to_string(beforeglod));
    if (salegold) salegold->SetText(std::to_string(nowgold));
    if (saleprecent && beforeglod > 0) {
        // Multiplying before dividing keeps the integer result from dropping to 0: 1000 to 1500
        // gives 500 * 100 / 1000, shown as "+50%". The fraction is cut off, so 300 to 400 shows
        // "+33%". The check above rules out a division by zero.
        saleprecent->SetText("+" + std::to_string((nowgold - beforeglod) * 100 / beforeglod) + "%");
    }
}

void ShopItem::displaymostpopular() { SetActive(mostpopular.get(), true); }
void ShopItem::displaybestvalue() { SetActive(bestvalue.get(), true); }

void ShopItem::GoldSpriteSetting(const std::string& sprname) {
    if (goldicon) goldicon->SetSpriteName(sprname);
}

void ShopItem::BuyCoinClick() {
    SoundManager::Instance()->PlayEffect("button_click", false, 1.0f);
    engine::Log::Info("BuyCoinClick  itemindex ::::::" + std::to_string(itemindex));
    ProductKind kind;
    if (itemindex >= 0 && itemindex <= 5) {
        // Relies on the gold products standing in row order in ProductKind: row 2 gives gold_1 +
        // 2, which is gold_3. Reordering the enum would sell the wrong product.
        kind = static_cast<ProductKind>(static_cast<int>(ProductKind::gold_1) + itemindex);
    } else if (itemindex >= 6 && itemindex <= 8) {
        // The packages count from row 6, so row 7 gives package_2 + 1, which is package_3.
        kind = static_cast<ProductKind>(static_cast<int>(ProductKind::package_2) + itemindex - 6);
    } else {
        return;
    }
    InAppPurchaser::Instance()->BuyProduct(kind);
}
