#include "platform/sdk/social/SocialSdk.h"

#include "platform/core/StaticResets.h"
#include "platform/sdk/SdkEvents.h"

namespace engine {

namespace {

std::shared_ptr<SocialSdk>& Slot() {
    static std::shared_ptr<SocialSdk> sdk;
    return sdk;
}

const int kReset = StaticResets::Register("SocialSdk", [] { Slot().reset(); });

}  // namespace

SocialSdk::~SocialSdk() = default;

SocialSdk* SocialSdk::Get() {
    if (!Slot()) Slot() = std::make_shared<SocialSdkStandIn>();
    return Slot().get();
}

std::shared_ptr<SocialSdk> SocialSdk::Set(std::shared_ptr<SocialSdk> sdk) {
    std::shared_ptr<SocialSdk> old = std::move(Slot());
    Slot() = std::move(sdk);
    return old;
}

SocialSdkStandIn* SocialSdkStandIn::Current() { return dynamic_cast<SocialSdkStandIn*>(Get()); }

void SocialSdkStandIn::Init(std::function<void()> done, std::function<void(bool)>) {
    SdkEvents::Post([this, done = std::move(done), alive = std::weak_ptr<int>(m_Alive)] {
        if (alive.expired()) return;
        m_Initialized = !initFails;
        if (done) done();
    });
}

}  // namespace engine
