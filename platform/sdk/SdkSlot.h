// The slot of one outside SDK: the one in use, a fresh stand-in unless a port installed
// the real SDK. The static resets (scene teardown, tests) empty it, so every run starts with
// a fresh stand-in.
//
//   MediationAds* MediationAds::Get() { return SdkSlot<MediationAds, MediationAdsStandIn>::Get(); }
#pragma once
#include <memory>
#include <string>
#include <utility>

#include "platform/core/StaticResets.h"

namespace engine {

template <class Sdk, class StandIn>
class SdkSlot {
public:
    static Sdk* Get() {
        std::shared_ptr<Sdk>& slot = Slot();
        if (!slot) slot = std::make_shared<StandIn>();
        return slot.get();
    }
    // Installs an SDK; null puts a fresh stand-in back at the next Get. Returns the previous one.
    static std::shared_ptr<Sdk> Set(std::shared_ptr<Sdk> sdk) {
        std::shared_ptr<Sdk> old = std::move(Slot());
        Slot() = std::move(sdk);
        return old;
    }

private:
    static std::shared_ptr<Sdk>& Slot() {
        static std::shared_ptr<Sdk> slot;
        static const int reset = StaticResets::Register("SdkSlot", [] { Slot().reset(); });
        (void)reset;
        return slot;
    }
};

}  // namespace engine
