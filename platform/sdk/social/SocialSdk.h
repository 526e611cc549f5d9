// The social SDK as the game calls it: initialise (with a completion and a callback for the
// SDK hiding or showing the game), ask whether it is initialised, report the app's
// activation. The game never logs in through it.
//
// The desktop stand-in (SocialSdkStandIn) initialises on the frame after Init, or reports a
// failed initialisation when `initFails` is set; a port installs the real SDK with Set.
#pragma once
#include <functional>
#include <memory>

namespace engine {

class SocialSdk {
public:
    virtual ~SocialSdk();
    virtual bool IsInitialized() = 0;
    virtual void Init(std::function<void()> done, std::function<void(bool gameShown)> visibility) = 0;
    virtual void ActivateApp() = 0;

    static SocialSdk* Get();
    static std::shared_ptr<SocialSdk> Set(std::shared_ptr<SocialSdk> sdk);
};

class SocialSdkStandIn final : public SocialSdk {
public:
    bool IsInitialized() override { return m_Initialized; }
    void Init(std::function<void()> done, std::function<void(bool gameShown)> visibility) override;
    void ActivateApp() override { ++activations; }

    bool initFails = false;
    int activations = 0;
    static SocialSdkStandIn* Current();

private:
    bool m_Initialized = false;
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

}  // namespace engine
