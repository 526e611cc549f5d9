/*
 * Binds the ad-removal row's widgets by path once, fills in its label and price, and passes a tap
 * on to the store. Init binds first, so it has to run before PaySetting, which otherwise finds no
 * label and drops the price. The row never changes the cover itself; it only reads it when tapped.
 */
#include "meta/shop/Restore.h"

#include "meta/shop/PopupParts.h"
#include "platform/core/Log.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "services/InAppPurchaser.h"

void Restore::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    m_restorebg = economy::FindObject(*this, "Cover");
    pricetxt = economy::Find<engine::UILabel>(*this, "Buy/Price");
    AdFreeLabel = economy::Find<engine::UILabel>(*this, "Label");
    if (engine::GameObject* buy = economy::FindObject(*this, "Buy")) {
        if (auto* button = buy->GetComponent<engine::UIButton>()) {
            engine::EventDelegate::Set(button->onClick, engine::EventDelegate(this, "BuyCoinClick"));
        }
    }
}

void Restore::Init(int index) {
    Bind();
    itemindex = index;
    if (AdFreeLabel) AdFreeLabel->SetText(economy::Text(2));
}

void Restore::PaySetting(const std::string& pay) {
    if (pricetxt) pricetxt->SetText(pay);
}

void Restore::BuyCoinClick() {
    engine::Log::Info("itemindex ::::::" + std::to_string(itemindex));
    const bool covered = m_restorebg && m_restorebg->activeSelf();
    // A layout without a cover counts as uncovered. The index must also be AdFreeRow, so a row
    // that was never initialised (itemindex -1) buys nothing.
    if (!covered && itemindex == AdFreeRow) InAppPurchaser::Instance()->BuyProduct(ProductKind::free_ads);
}
