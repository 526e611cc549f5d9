/*
 * Imitates the social SDK's start-up by posting an event that settles the initialised state and
 * then calls the completion.
 */
#include "platform/sdk/social/SocialSdk.h"

#include "platform/core/StaticResets.h"
#include "platform/sdk/SdkEvents.h"
#include "platform/sdk/SdkSlot.h"

namespace engine {

SocialSdk::~SocialSdk() = default;

SocialSdk* SocialSdk::Get() { return SdkSlot<SocialSdk, SocialSdkStandIn>::Get(); }

std::shared_ptr<SocialSdk> SocialSdk::Set(std::shared_ptr<SocialSdk> sdk) {
    return SdkSlot<SocialSdk, SocialSdkStandIn>::Set(std::move(sdk));
}

SocialSdkStandIn* SocialSdkStandIn::Current() { return dynamic_cast<SocialSdkStandIn*>(Get()); }

void SocialSdkStandIn::Init(std::function<void()> done, std::function<void(bool)>) {
    SdkEvents::Post([this, done = std::move(done), alive = std::weak_ptr<int>(m_Alive)] {
        if (alive.expired()) return;
        m_Initialized = !initFails;
        // Called after a failed start too, so the caller must ask IsInitialized for the result.
        // The visibility callback is never called.
        if (done) done();
    });
}

}  // namespace engine
