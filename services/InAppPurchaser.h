// The store layer of the shop: starts purchases of the game's products through the platform
// store (engine::StoreSdk), gives the store's price texts, and grants a completed purchase
// (BuyOK): the gold, boosters or removal of advertisements its product id stands for.
//
// Product ids (ProductId): gold_1..gold_6 "gold_2000" .. "gold_500000" (ShopList rows 0-5),
// free_ads "ads_2200" (also accepted at the grant: "ombrel_ads_2200"), package_1..package_4
// "package_2200", "package1_33000", "package2_55000", "package3_110000" (Packageitem rows
// 0-3); package_5..package_8 have none and cannot be bought.
//
// A grant is paid once per store order id, only after the store reports the purchase
// complete: the granted order ids are kept in the secure preferences ("InAppOrders", the
// newest kInOrdersKept), so a store that reports one purchase twice, or again after a
// restart, pays it once; the store's transaction is finished after the grant is stored.
// Gold is granted whether or not the shop is open (counted up in the shop when it is); a
// package grant also marks the package bought, so it is not offered again. The busy overlay
// shows from the purchase request to the store's answer; every answered purchase ends with
// the silent copy of the save to the cloud saved game.
#pragma once
#include <string>

#include "storage/Enums.h"

class InAppPurchaser {
public:
    static constexpr int kInOrdersKept = 200;

    static InAppPurchaser* Instance();
    static void ResetStatics();

    // The product id of a kind; empty for a kind without one.
    static std::string ProductId(ProductKind kind);

    // Hooks the store's answers and registers the product ids (once per store).
    void Init();
    // Starts the store purchase of the kind's product; a kind without a product id is logged
    // and nothing happens.
    void BuyProduct(ProductKind kind);
    // The store's localised price of the product, or "null" while the store has none.
    std::string LocalePrice(ProductKind kind);
    // A completed purchase: grants the product of itemid once per orderId.
    void BuyOK(const std::string& itemid, const std::string& orderId);
    // The package grant of Packageitem row `row`: its gold and its count of each booster.
    void SetPurchaseSpecialItem(int row);

private:
    void Failed(const std::string& itemid, const std::string& reason);
    bool Granted(const std::string& orderId) const;
    void Remember(const std::string& orderId);
    void GrantGold(int gold);
    void GrantAdsFree();
    void Busy(bool show);

    const void* m_Store = nullptr;  // the store Init hooked
};
