/*
 * Draws the rows of both package popups from the package table and passes purchases to the store.
 * Init binds the popup's children, then GridSetting gives each grid child its position, which the
 * row turns into a table row and keeps in itemindex for a later buy press. The bought look is read
 * from the save flags behind PackageBought, so GridSetting has to run again after a flag changes.
 * SpecialItemPop2 reuses the binding and grid code and steers both through Second().
 */
#include "meta/package/SpecialItemPop.h"

#include "meta/WorldMapUI.h"
#include "meta/shop/PopupParts.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/core/Transform.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "services/InAppPurchaser.h"
#include "shell/stage/SoundManager.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/TableDataManager.h"
#include "storage/TimeManager.h"

using economy::SetActive;

// Returns a pointer into the save itself, so a caller can read the flag or set it. It is also null
// while there is no save, so test it before use.
bool* PackageBought(int row) {
    GameData* save = economy::Save();
    if (save == nullptr) return nullptr;
    bool* flags[] = {&save->Packageitem1buychk, &save->Packageitem2buychk, &save->Packageitem3buychk,
                     &save->Packageitem4buychk, &save->Packageitem5buychk, &save->Packageitem6buychk,
                     &save->Packageitem7buychk, &save->Packageitem8buychk};
    return row >= 0 && row < 8 ? flags[row] : nullptr;
}

namespace {
// Sets the flag in the save and stores it under the one-based key: row 4 writes
// "Packageitem5buychk". When PackageBought gives null, neither is written.
void MarkBought(int row) {
    if (bool* flag = PackageBought(row)) {
        *flag = true;
        SecurityPlayerPrefs::SetBool("Packageitem" + std::to_string(row + 1) + "buychk", true);
    }
}
}  // namespace

// ---- a row ----

void Specialitem::Bind(bool second) {
    // The lookups run once per row object, and a child not found then is not searched for again,
    // which is why Init tests each reference before using it.
    if (m_Bound) return;
    m_Bound = true;
    // The second popup's rows show no gold.
    if (!second) {
        goldcnt = economy::Find<engine::UILabel>(*this, "Gold");
        goldcoin = economy::Find<engine::UISprite>(*this, "GoldIcon");
    }
    itemsetcnt = economy::Find<engine::UILabel>(*this, "Set");
    specialkind = economy::Find<engine::UISprite>(*this, "Picture");
    closebg = economy::FindObject(*this, "Bought");
    closebutton = economy::FindObject(*this, "BoughtButton");
    oktxt = economy::Find<engine::UILabel>(*this, "Buy/Label");
    price = economy::Find<engine::UILabel>(*this, "Buy/Price");
    if (auto* bought = economy::Find<engine::UILabel>(*this, "BoughtButton/Label")) bought->SetText(economy::Text(222));
    if (engine::GameObject* buy = economy::FindObject(*this, "Buy")) {
        if (auto* button = buy->GetComponent<engine::UIButton>()) {
            engine::EventDelegate::Set(button->onClick, engine::EventDelegate(this, "SpecialbuyClick"));
        }
    }
}

void Specialitem::Init(int index, bool second) {
    Bind(second);
    itemindex = second ? index + 4 : index;
    const auto& rows = TableDataManager::Instance()->m_packageitem;
    // Must come before the table is indexed. With a table of six rows, positions 2 and 3 of the
    // second popup become rows 6 and 7 and are hidden.
    if (itemindex >= static_cast<int>(rows.size())) {
        engine::Log::Error("SpecialItemPop: the package table has no row " + std::to_string(itemindex) + "; the row is hidden");
        gameObject()->SetActive(false);
        return;
    }
    const Packageitem& row = rows[static_cast<std::size_t>(itemindex)];
    if (second) {
        if (itemsetcnt) itemsetcnt->SetText(std::to_string(row.itemcnt));
        // Rows 4-6 hold one booster each (hammer, bomb, lightning), row 7 all three.
        const std::string picture = itemindex < 7 ? "item_0" + std::to_string(itemindex - 3) : "step4";
        // Row 5 asks for "item_02", row 7 for "step4".
        if (specialkind) specialkind->SetSpriteName(economy::Sprite(picture));
    } else {
        if (goldcnt) goldcnt->SetText(std::to_string(row.glodcnt));
        if (itemsetcnt) itemsetcnt->SetText(economy::Format(economy::TextSetCount, std::to_string(row.itemcnt)));
        // Position 0 asks for "step1" and "gold_03", position 3 for "step4" and "gold_06".
        if (specialkind) specialkind->SetSpriteName(economy::Sprite("step" + std::to_string(index + 1)));
        if (goldcoin) goldcoin->SetSpriteName(economy::Sprite("gold_0" + std::to_string(index + 3)));
    }
    if (oktxt) oktxt->SetText(economy::Text(201));
    if (price) {
        // The table's price goes in first and stays when LocalePrice answers with the text "null".
        price->SetText(economy::Format(economy::TextDollar, row.price));
        // The product is found by its distance from package_1, so the package kinds must stay
        // consecutive and in table order: row 2 gives package_3.
        const auto kind = static_cast<ProductKind>(static_cast<int>(ProductKind::package_1) + itemindex);
        const std::string store = InAppPurchaser::Instance()->LocalePrice(kind);
        if (store != "null") price->SetText(store);
    }
    const bool* bought = PackageBought(itemindex);
    // A null flag counts as not bought, so the row then keeps its Buy button.
    const bool taken = bought != nullptr && *bought;
    SetActive(closebg.get(), taken);
    SetActive(closebutton.get(), taken);
    SetActive(economy::FindObject(*this, "Buy"), !taken);
}

// Only starts the purchase; nothing is granted or marked here. itemindex is -1 until Init has run,
// so an earlier press stops after the click sound, as does a press on a bought row.
void Specialitem::SpecialbuyClick() {
    SoundManager::Instance()->PlayEffect("button_click", false, 1.0f);
    if (itemindex < 0 || itemindex > 7) return;
    if (const bool* bought = PackageBought(itemindex); bought != nullptr && *bought) return;
    InAppPurchaser::Instance()->BuyProduct(static_cast<ProductKind>(static_cast<int>(ProductKind::package_1) + itemindex));
}

// ---- popup 35 ----

void SpecialItemPop::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    m_Grid = economy::FindObject(*this, "Frame/Grid");
    titletxt = economy::Find<engine::UILabel>(*this, "Frame/Title");
    // Leaves label3day and spr3daychk unset for popup 36, whose own Init does not use them.
    if (Second()) return;  // no tick box
    label3day = economy::Find<engine::UILabel>(*this, "Frame/ThreeDays/Label");
    spr3daychk = economy::FindObject(*this, "Frame/ThreeDays/Tick");
}

void SpecialItemPop::Init() {
    Bind();
    if (titletxt) titletxt->SetText(economy::Text(200));
    GridSetting();
    if (label3day) label3day->SetText(economy::Text(59));
    // is3daychk is not reset here, so a tick left from an earlier opening of this object shows
    // again.
    SetActive(spr3daychk.get(), is3daychk);
}

// Binds by itself because BuyResult and BuyResult2 call it without going through Init. A child
// without a Specialitem is skipped but still uses up its position, so the order of the grid's
// children decides which package each one shows.
void SpecialItemPop::GridSetting() {
    Bind();
    if (!m_Grid) return;
    const auto& children = m_Grid->transform()->children();
    for (int i = 0; i < RowCount && i < static_cast<int>(children.size()); ++i) {
        if (auto* row = children[static_cast<std::size_t>(i)]->gameObject()->GetComponent<Specialitem>()) row->Init(i, Second());
    }
}

void SpecialItemPop::package3dayClick() {
    is3daychk = !is3daychk;
    SetActive(spr3daychk.get(), is3daychk);
}

void SpecialItemPop::ExitClick() {
    economy::ComeBackGame(*this);
    // The tick has no effect until the popup is left, by the button or the back key; only then is
    // the sale timer set.
    if (is3daychk) TimeManager::Instance()->SetSaleTimer(2);
    isGaOk = true;
}

void SpecialItemPop::BuyResult(int packageindex) {
    const auto& rows = TableDataManager::Instance()->m_packageitem;
    if (packageindex < 0 || packageindex >= static_cast<int>(rows.size())) return;
    const Packageitem& row = rows[static_cast<std::size_t>(packageindex)];
    economy::AddGold(row.glodcnt);
    if (WorldMapUI* map = WorldMapUI::instance) map->GoldRefresh();
    // itemcnt counts each kind: a row with itemcnt 3 adds three of each booster, nine in all.
    for (int i = 0; i < 3; ++i) economy::AddBooster(i, row.itemcnt);
    if (packageindex < 4) MarkBought(packageindex);
    // Redraws after the flag is set; the other way round the row would still show its Buy button.
    GridSetting();
}

// ---- popup 36 ----

void SpecialItemPop2::Init() {
    Bind();
    if (titletxt) titletxt->SetText(economy::Text(200));
    GridSetting();
}

void SpecialItemPop2::ExitClick2() { economy::ComeBackGame(*this); }

// Grants boosters only, no gold. Rows 4 to 6 map to boosters 0 to 2, so row 5 with itemcnt 10 adds
// ten of booster 1, while row 7 with the same count adds ten of each kind. An index outside 4 to 7
// or beyond the table returns before anything is granted.
void SpecialItemPop2::BuyResult2(int packageindex) {
    const auto& rows = TableDataManager::Instance()->m_packageitem;
    if (packageindex < 4 || packageindex > 7 || packageindex >= static_cast<int>(rows.size())) return;
    const int count = rows[static_cast<std::size_t>(packageindex)].itemcnt;
    if (packageindex < 7) {
        economy::AddBooster(packageindex - 4, count);
    } else {
        for (int i = 0; i < 3; ++i) economy::AddBooster(i, count);
    }
    MarkBought(packageindex);
    GridSetting();
}

void SpecialItemPop::RegisterMethods() {
    engine::Methods::Register("package3dayClick", &SpecialItemPop::package3dayClick);
    engine::Methods::Register("ExitClick", &SpecialItemPop::ExitClick);
    engine::Methods::Register("ExitClick2", &SpecialItemPop2::ExitClick2);
    // Specialitem::Bind wires the Buy button by this same name, so the two strings have to change
    // together.
    engine::Methods::Register("SpecialbuyClick", &Specialitem::SpecialbuyClick);
}
