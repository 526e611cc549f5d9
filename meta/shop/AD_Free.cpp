/*
 * Offers the removal of ads and passes the purchase to the store. Init fills the texts and the
 * price, okbtnclick starts the purchase, and Adfreeinapp records the result. EXitClick closes the
 * popup and also finishes a stage exit that was under way.
 */
#include "meta/shop/AD_Free.h"

#include "match/MatchManager.h"
#include "meta/StageItemManager.h"
#include "meta/shop/PopupParts.h"
#include "platform/core/Methods.h"
#include "platform/ui/UILabel.h"
#include "services/InAppPurchaser.h"
#include "shell/stage/GameRoot.h"
#include "storage/SecurityPlayerPrefs.h"

void AD_Free::Init() {
    title = economy::Find<engine::UILabel>(*this, "Frame/Title");
    Ad_Free_info = economy::Find<engine::UILabel>(*this, "Frame/Info");
    btn_label = economy::Find<engine::UILabel>(*this, "Frame/OK/Label");
    if (title) title->SetText(economy::Text(2));
    if (Ad_Free_info) Ad_Free_info->SetText(economy::Text(3));
    if (btn_label) {
        btn_label->SetText(economy::Text(4));
        const std::string price = InAppPurchaser::Instance()->LocalePrice(ProductKind::free_ads);
        // The store reports a missing price as the text "null". The button then keeps the general
        // text set just above.
        if (price != "null") btn_label->SetText(price);
    }
}

void AD_Free::okbtnclick() { InAppPurchaser::Instance()->BuyProduct(ProductKind::free_ads); }

void AD_Free::EXitClick() {
    economy::MoveToTop(*this);
    GameRoot* game = GameRoot::Instance;
    const bool leaving = StageItemManager::Instance()->playExitchk || (game != nullptr && game->playquitchk);
    // Either exit flag counts as leaving, but the match is ended only in the ThreeMatch state;
    // closing the popup elsewhere just closes it.
    if (game != nullptr && leaving && game->GetGameState() == GAMESTATE::ThreeMatch) {
        if (MatchManager* match = MatchManager::Instance) match->EndGame();
    }
}

void AD_Free::Adfreeinapp() {
    // Ownership is kept twice, in the game save and under its own preference key. The key is
    // written even when there is no save object.
    if (GameData* save = economy::Save()) save->AdsFreeChk = true;
    SecurityPlayerPrefs::SetBool("addfreechk", true);
}

void AD_Free::RegisterMethods() {
    engine::Methods::Register("okbtnclick", &AD_Free::okbtnclick);
    engine::Methods::Register("EXitClick", &AD_Free::EXitClick);
}
