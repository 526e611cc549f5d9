// The in-app store as the game calls it: register the product ids once, ask for a product's
// localised price, start a purchase. The store answers on a later frame through `on`: a
// completed purchase with the store's order id, or a failure (cancelled, declined, not
// ready). A completed purchase stays unfinished in the store until the game calls
// FinishTransaction with its order id; a store may report an unfinished one again (at the
// next start, or twice in a row), so the game grants by order id.
//
// The desktop has no store: StoreSdk::Get() is the stand-in (StoreSdkStandIn) unless a port
// installs the real one with Set. The stand-in asks nothing of the player: a purchase
// completes (or fails, by the setting "store.standin.outcome": "ok", "fail", "cancel")
// "store.standin.frames" frames later (30 by default) with an order id of its own, unique
// across runs ("standin.<start time in ms>.<stand-in>.<n>");
// "store.standin.ready" false keeps it unready (no prices, every purchase fails).
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class StoreSdk {
public:
    struct Events {
        std::function<void(const std::string& productId, const std::string& orderId)> purchased;
        std::function<void(const std::string& productId, const std::string& reason)> failed;
    };
    Events on;

    virtual ~StoreSdk();
    // Registers the products the game sells; the store is ready a frame or more later.
    virtual void Initialize(const std::vector<std::string>& productIds) = 0;
    virtual bool IsReady() = 0;
    // The store's price text of a product in the player's currency; empty when unknown.
    virtual std::string LocalizedPrice(const std::string& productId) = 0;
    virtual void Purchase(const std::string& productId) = 0;
    // The game has granted the purchase: the store forgets it.
    virtual void FinishTransaction(const std::string& orderId) = 0;

    static StoreSdk* Get();
    static std::shared_ptr<StoreSdk> Set(std::shared_ptr<StoreSdk> sdk);
};

class StoreSdkStandIn final : public StoreSdk {
public:
    enum class Outcome { Ok, Fail, Cancel };

    StoreSdkStandIn();
    void Initialize(const std::vector<std::string>& productIds) override;
    bool IsReady() override { return m_Ready; }
    std::string LocalizedPrice(const std::string& productId) override;
    void Purchase(const std::string& productId) override;
    void FinishTransaction(const std::string& orderId) override;

    // Read from the settings at construction; tests may change them.
    Outcome outcome = Outcome::Ok;
    int frames = 30;
    bool ready = true;
    // Report each completed purchase twice (a store that redelivers).
    bool reportTwice = false;
    // Price texts the stand-in answers (none by default: the game shows its own).
    std::map<std::string, std::string> prices;

    const std::vector<std::string>& purchases() const { return m_Purchases; }
    const std::string& lastOrderId() const { return m_LastOrder; }
    const std::set<std::string>& unfinished() const { return m_Unfinished; }
    static StoreSdkStandIn* Current();

private:
    bool m_Ready = false;
    int m_NextOrder = 1;
    std::string m_RunId;
    std::string m_LastOrder;
    std::set<std::string> m_Products;
    std::vector<std::string> m_Purchases;
    std::set<std::string> m_Unfinished;
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

}  // namespace engine
