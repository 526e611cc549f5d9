/*
 * Turns a product kind into a store purchase and a store answer into a grant. BuyProduct hooks the
 * store through Init, shows the busy circle and sends the request; the answer comes back through
 * the store's callbacks to BuyOK or Failed, and both hide the circle. BuyOK checks the order id
 * against the remembered orders, picks the gold, ad removal or package grant by product id, then
 * remembers the order before finishing it. The grants write to the save and refresh those screens
 * that exist at that moment.
 */
#include "services/InAppPurchaser.h"

#include <memory>
#include <sstream>
#include <vector>

#include "meta/ShopPop.h"
#include "meta/WorldMapUI.h"
#include "meta/package/SpecialItemPop.h"
#include "meta/shop/PopupParts.h"
#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"
#include "platform/sdk/store/StoreSdk.h"
#include "services/AdManager.h"
#include "services/CloudSave.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/Loading.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/UI_ThreeMatch.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/TableDataManager.h"

namespace {

// A function-local static is built on first use, so the slot is ready whatever order the program's
// static objects are initialised in.
std::unique_ptr<InAppPurchaser>& Slot() {
    static std::unique_ptr<InAppPurchaser> slot;
    return slot;
}
const int kReset = engine::StaticResets::Register("InAppPurchaser", [] { InAppPurchaser::ResetStatics(); });

constexpr const char* kOrdersKey = "InAppOrders";
constexpr int kAdFreePopup = 7;
constexpr int kResultPopup = 18;

struct Product {
    ProductKind kind;
    const char* id;
};
// The first six entries must stay the gold products in shop-table order, because BuyOK uses an
// entry's index as the ShopList row: "gold_30000" at index 2 pays the gold of row 2.
constexpr Product kCatalogue[] = {
    {ProductKind::gold_1, "gold_2000"},          {ProductKind::gold_2, "gold_10000"},
    {ProductKind::gold_3, "gold_30000"},         {ProductKind::gold_4, "gold_70000"},
    {ProductKind::gold_5, "gold_200000"},        {ProductKind::gold_6, "gold_500000"},
    {ProductKind::free_ads, "ads_2200"},         {ProductKind::package_1, "package_2200"},
    {ProductKind::package_2, "package1_33000"},  {ProductKind::package_3, "package2_55000"},
    {ProductKind::package_4, "package3_110000"},
};
// Matched in BuyOK alone; it is not in the catalogue, so Init does not register it and BuyProduct
// cannot ask for it.
constexpr const char* kOldAdsId = "ombrel_ads_2200";

// The pointer leads into the current GameRoot, so fetch it anew for each use; it is null while
// there is no GameRoot, and the callers test for that.
GameData* Save() { return GameRoot::Instance != nullptr ? &GameRoot::Instance->m_GameData : nullptr; }

// Reads one id per line, oldest first, as Remember writes them. Nothing is cached, so a call sees
// what the preferences hold at that moment.
std::vector<std::string> Orders() {
    std::vector<std::string> out;
    std::stringstream in(SecurityPlayerPrefs::GetString(kOrdersKey, ""));
    std::string id;
    while (std::getline(in, id)) {
        if (!id.empty()) out.push_back(id);
    }
    return out;
}

}  // namespace

// After ResetStatics the next call builds a new purchaser whose m_Store is null, so its first Init
// hooks the store again. Pointers obtained before the reset are no longer valid.
InAppPurchaser* InAppPurchaser::Instance() {
    (void)kReset;
    if (!Slot()) Slot() = std::make_unique<InAppPurchaser>();
    return Slot().get();
}

void InAppPurchaser::ResetStatics() { Slot().reset(); }

std::string InAppPurchaser::ProductId(ProductKind kind) {
    for (const Product& p : kCatalogue) {
        if (p.kind == kind) return p.id;
    }
    return {};
}

void InAppPurchaser::Init() {
    engine::StoreSdk* store = engine::StoreSdk::Get();
    // BuyProduct calls Init before each purchase; with the store unchanged it ends here, so the
    // products are not registered twice.
    if (m_Store == store) return;
    m_Store = store;
    // The callbacks look the purchaser up when they run instead of capturing this, so an answer
    // that arrives after ResetStatics does not reach a destroyed object.
    store->on.purchased = [](const std::string& productId, const std::string& orderId) {
        InAppPurchaser::Instance()->BuyOK(productId, orderId);
    };
    store->on.failed = [](const std::string& productId, const std::string& reason) {
        InAppPurchaser::Instance()->Failed(productId, reason);
    };
    std::vector<std::string> ids;
    for (const Product& p : kCatalogue) ids.emplace_back(p.id);
    // Comes after the callbacks are set, so a purchase reported during initialisation already
    // finds its handler.
    store->Initialize(ids);
}

void InAppPurchaser::Busy(bool show) {
    if (Loading* overlay = Loading::Instance) overlay->SetShow(show, LoadingType::Circle);
}

void InAppPurchaser::BuyProduct(ProductKind kind) {
    const std::string id = ProductId(kind);
    if (id.empty()) {
        engine::Log::Warning("InAppPurchaser: " + std::string(engine::EnumName(kind)) + " has no product id; not bought");
        return;
    }
    Init();
    engine::Log::Info("InAppPurchaser: buying " + id);
    // Shown before the request: if the store answers inside Purchase, BuyOK or Failed hides the
    // circle afterwards. In the other order it would stay on.
    Busy(true);
    engine::StoreSdk::Get()->Purchase(id);
}

std::string InAppPurchaser::LocalePrice(ProductKind kind) {
    const std::string id = ProductId(kind);
    engine::StoreSdk* store = engine::StoreSdk::Get();
    if (id.empty() || !store->IsReady()) return "null";
    const std::string price = store->LocalizedPrice(id);
    return price.empty() ? "null" : price;
}

void InAppPurchaser::Failed(const std::string& itemid, const std::string& reason) {
    engine::Log::Info("InAppPurchaser: " + itemid + " not bought: " + reason);
    Busy(false);
}

bool InAppPurchaser::Granted(const std::string& orderId) const {
    for (const std::string& id : Orders()) {
        if (id == orderId) return true;
    }
    return false;
}

void InAppPurchaser::Remember(const std::string& orderId) {
    std::vector<std::string> orders = Orders();
    orders.push_back(orderId);
    // Comparing before subtracting keeps the unsigned size from wrapping. With 200 ids stored, the
    // new one makes 201, from becomes 1 and the oldest is dropped; with 5 ids from is 0 and all
    // stay.
    const std::size_t from = orders.size() > kInOrdersKept ? orders.size() - kInOrdersKept : 0;
    std::string text;
    for (std::size_t i = from; i < orders.size(); ++i) text += orders[i] + "\n";
    SecurityPlayerPrefs::SetString(kOrdersKey, text);
}

void InAppPurchaser::BuyOK(const std::string& itemid, const std::string& orderId) {
    // Neither kind of id could be recognised later: Orders skips an empty line, and an id with a
    // line break would be read back as two ids, so Granted would not find it.
    if (orderId.empty() || orderId.find('\n') != std::string::npos) {
        engine::Log::Error("InAppPurchaser: the store reported " + itemid + " without a usable order id; not granted");
        Busy(false);
        return;
    }
    // The earlier run may have stopped between Remember and FinishTransaction, so a repeated order
    // is still finished here, without a second grant.
    if (Granted(orderId)) {
        engine::Log::Warning("InAppPurchaser: order " + orderId + " was granted before; not granted again");
        engine::StoreSdk::Get()->FinishTransaction(orderId);
        Busy(false);
        return;
    }
    engine::Log::Info("InAppPurchaser: BuyOK " + itemid + " order " + orderId);
    const TableDataManager* tables = TableDataManager::Instance();
    bool known = false;
    // The amount comes from the table and not from the digits in the id: "gold_10000" matches
    // index 1 and pays whatever ShopList row 1 says.
    for (int row = 0; row < 6 && !known; ++row) {
        if (itemid != kCatalogue[row].id) continue;
        known = true;
        if (row < static_cast<int>(tables->m_ShopList.size())) {
            GrantGold(tables->m_ShopList[static_cast<std::size_t>(row)].gold);
        } else {
            engine::Log::Error("InAppPurchaser: the shop table has no row " + std::to_string(row) + "; no gold granted");
        }
    }
    if (itemid == ProductId(ProductKind::free_ads) || itemid == kOldAdsId) {
        known = true;
        GrantAdsFree();
    }
    // Relies on package_1 to package_4 being consecutive enum values: "package2_55000" belongs to
    // package_3, which is package_1 + 2, so row 2 is granted.
    for (int row = 0; row < 4 && !known; ++row) {
        if (itemid != ProductId(static_cast<ProductKind>(static_cast<int>(ProductKind::package_1) + row))) continue;
        known = true;
        SetPurchaseSpecialItem(row);
    }
    if (!known) engine::Log::Warning("InAppPurchaser: unknown product id \"" + itemid + "\"; nothing granted");
    Remember(orderId);
    engine::StoreSdk::Get()->FinishTransaction(orderId);
    Busy(false);
    CloudSave::SaveAfterPurchase();
}

// One path takes the whole amount: the open shop through GoldSetting, or else AddGold. Doing both
// would hand the same gold over twice.
void InAppPurchaser::GrantGold(int gold) {
    Popup_Manager* popups = Popup_Manager::INSTANCE();
    ShopPop* shop = ShopPop::instance;
    if (popups->shoppopchk && shop != nullptr) {
        shop->GoldSetting(gold);
        return;
    }
    economy::AddGold(gold);
    if (WorldMapUI* map = WorldMapUI::instance) map->GoldRefresh();
}

void InAppPurchaser::GrantAdsFree() {
    GameData* save = Save();
    if (save != nullptr) save->AdsFreeChk = true;
    // Written outside the save check, so the ad removal is recorded even when no GameRoot exists.
    SecurityPlayerPrefs::SetBool("addfreechk", true);
    AdManager::DestroyBanner();
    if (ShopPop* shop = ShopPop::instance) shop->RestoreSetting();
    Popup_Manager* popups = Popup_Manager::INSTANCE();
    // Popup_Pop takes no popup id, so the back of the stack is checked to be this popup before
    // popping.
    if (popups->IsShown(kAdFreePopup) && !popups->popup_stack.empty() && popups->popup_stack.back() == kAdFreePopup) {
        popups->Popup_Pop();
    }
    if (WorldMapUI* map = WorldMapUI::instance) map->RemoveBannerPurchase();
    if (popups->IsShown(kResultPopup)) engine::Log::Info("InAppPurchaser: the result popup refreshes its purchase state");
}

void InAppPurchaser::SetPurchaseSpecialItem(int row) {
    const auto& rows = TableDataManager::Instance()->m_packageitem;
    // Checked before the first grant, so a bad row or a missing save does not leave a package half
    // paid.
    if (row < 0 || row >= static_cast<int>(rows.size()) || Save() == nullptr) {
        engine::Log::Error("InAppPurchaser: no package row " + std::to_string(row) + "; nothing granted");
        return;
    }
    const Packageitem& item = rows[static_cast<std::size_t>(row)];
    GrantGold(item.glodcnt);
    for (int i = 0; i < 3; ++i) {
        // The same count goes to booster indices 0, 1 and 2: an itemcnt of 3 adds 3 of each, 9 in
        // all.
        economy::AddBooster(i, item.itemcnt);
        if (UI_ThreeMatch* hud = UI_ThreeMatch::Instance) hud->CashItemUpdate(i);
    }
    // Marked bought, so the package offer shows it taken.
    if (bool* bought = PackageBought(row)) {
        *bought = true;
        // The stored key counts from one while row counts from zero: row 0 writes
        // "Packageitem1buychk" and row 3 "Packageitem4buychk".
        SecurityPlayerPrefs::SetBool("Packageitem" + std::to_string(row + 1) + "buychk", true);
    }
}
