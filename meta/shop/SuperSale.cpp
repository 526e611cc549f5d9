/*
 * Fills the popup's labels from the text table when it is initialised and closes it through the
 * Child_Pop animation. The buy button and the back key share one handler, so both take the same
 * way out and neither reaches the store.
 */
#include "meta/shop/SuperSale.h"

#include "meta/shop/PopupParts.h"
#include "platform/core/Methods.h"
#include "platform/ui/UILabel.h"

void SuperSale::Init() {
    title = economy::Find<engine::UILabel>(*this, "Frame/Title");
    saleprice = economy::Find<engine::UILabel>(*this, "Frame/SalePrice");
    beforeprice = economy::Find<engine::UILabel>(*this, "Frame/BeforePrice");
    info = economy::Find<engine::UILabel>(*this, "Frame/Info");
    goldlabel = economy::Find<engine::UILabel>(*this, "Frame/Gold");
    auto* button = economy::Find<engine::UILabel>(*this, "Frame/Buy/Label");
    if (title) title->SetText(economy::Text(15));
    if (saleprice) saleprice->SetText(economy::Text(133));
    if (beforeprice) beforeprice->SetText(economy::Text(134));
    if (info) info->SetText(economy::Text(17));
    if (button) button->SetText(economy::Text(146));
}

void SuperSale::buybuttonclick() { economy::MoveToTop(*this); }

// The method is registered under its name as a string; the two must be kept the same as the name
// used to look it up.
void SuperSale::RegisterMethods() { engine::Methods::Register("buybuttonclick", &SuperSale::buybuttonclick); }
