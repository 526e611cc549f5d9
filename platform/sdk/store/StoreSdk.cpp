/*
 * Simulates a store whose outcome, delay and readiness come from settings. Initialize registers
 * products and makes the store ready in a later event; Purchase decides the result at once but
 * reports it through the on handlers after the set number of frames. A successful order stays in
 * the unfinished set until FinishTransaction removes it.
 */
#include "platform/sdk/store/StoreSdk.h"

#include <chrono>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/sdk/SdkEvents.h"
#include "platform/sdk/SdkSlot.h"

namespace engine {

StoreSdk::~StoreSdk() = default;

StoreSdk* StoreSdk::Get() { return SdkSlot<StoreSdk, StoreSdkStandIn>::Get(); }

std::shared_ptr<StoreSdk> StoreSdk::Set(std::shared_ptr<StoreSdk> sdk) {
    return SdkSlot<StoreSdk, StoreSdkStandIn>::Set(std::move(sdk));
}

StoreSdkStandIn* StoreSdkStandIn::Current() { return dynamic_cast<StoreSdkStandIn*>(Get()); }

StoreSdkStandIn::StoreSdkStandIn() {
    const std::string kind = Settings::Get("store.standin.outcome", "ok");
    if (kind == "fail") {
        outcome = Outcome::Fail;
    } else if (kind == "cancel") {
        outcome = Outcome::Cancel;
    } else if (kind != "ok") {
        Log::Warning("store: unknown store.standin.outcome \"" + kind + "\"; purchases complete");
    }
    try {
        // stoi throws both for text without a number and for one out of range, and frames then
        // keeps its initial value. Trailing text is ignored, so "12x" gives 12.
        frames = std::stoi(Settings::Get("store.standin.frames", "30"));
    } catch (const std::exception&) {
        Log::Warning("store: store.standin.frames is not a number; 30 frames");
    }
    if (frames < 1) frames = 1;
    // Any text other than exactly "false" means ready.
    ready = Settings::Get("store.standin.ready", "true") != "false";
    // Orders of earlier runs stay granted in the player's save, so every run numbers its own.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    static int made = 0;
    // The counter separates objects made in the same millisecond: 1700000000000.1 and
    // 1700000000000.2.
    m_RunId = std::to_string(ms.count()) + "." + std::to_string(++made);
}

void StoreSdkStandIn::Initialize(const std::vector<std::string>& productIds) {
    m_Products.insert(productIds.begin(), productIds.end());
    SdkEvents::Post([this, alive = std::weak_ptr<int>(m_Alive)] {
        // Reads ready when the event runs, so a change made after Initialize still counts. Until
        // then prices are empty and purchases are refused.
        if (!alive.expired()) m_Ready = ready;
    });
}

std::string StoreSdkStandIn::LocalizedPrice(const std::string& productId) {
    if (!m_Ready) return {};
    const auto it = prices.find(productId);
    return it != prices.end() ? it->second : std::string();
}

void StoreSdkStandIn::Purchase(const std::string& productId) {
    // Recorded before any check, so refused purchases are listed too.
    m_Purchases.push_back(productId);
    std::string reason;
    if (!m_Ready) {
        reason = "store not ready";
    } else if (m_Products.count(productId) == 0) {
        reason = "unknown product";
    } else if (outcome == Outcome::Fail) {
        reason = "payment declined";
    } else if (outcome == Outcome::Cancel) {
        reason = "cancelled";
    }
    auto alive = std::weak_ptr<int>(m_Alive);
    if (!reason.empty()) {
        SdkEvents::Post(
            [this, alive, productId, reason] {
                if (!alive.expired() && on.failed) on.failed(productId, reason);
            },
            frames);
        return;
    }
    const std::string orderId = "standin." + m_RunId + "." + std::to_string(m_NextOrder++);
    m_LastOrder = orderId;
    // Stored before the report is posted, so a purchased handler can finish the order straight
    // away.
    m_Unfinished.insert(orderId);
    // Both reports carry the same order id, one frame apart: with frames at 30 they are posted
    // with delays of 30 and 31. A receiver has to recognise the repeated id to grant the order
    // once.
    const int reports = reportTwice ? 2 : 1;
    for (int i = 0; i < reports; ++i) {
        SdkEvents::Post(
            [this, alive, productId, orderId] {
                if (!alive.expired() && on.purchased) on.purchased(productId, orderId);
            },
            frames + i);
    }
}

void StoreSdkStandIn::FinishTransaction(const std::string& orderId) { m_Unfinished.erase(orderId); }

}  // namespace engine
