// The game's wrapper around the social SDK (engine::SocialSdk): it initialises the SDK when
// it is created and reports the app's activation. Login, logout and link sharing are there
// for the options and share popups but do nothing; the player is never logged in.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Singleton.h"

class FaceBook_Manager : public engine::Component {
public:
    static constexpr engine::InstanceRef<FaceBook_Manager> Instance{};

    static bool isLoggedIn() { return false; }
    void FBLogin(std::function<void(bool, const std::string&)> onComplete) {}
    void FBLogin() {}
    void FBLogout() {}
    void ShareLink() {}
    void Init();
    void InitCallback();

protected:
    void Awake() override;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

// The second analytics agent, started with its key (setting "analytics.agent_key") when
// its component starts.
class FlurryManager : public engine::Component {
public:
    std::string FLURRY_API_KEY;

protected:
    void Start() override;
};

// Start, resume and pause forwarded to the Android analytics plugin (its Java class is the
// setting "analytics.plugin_class"); each call only when the class is there.
class PluginManager : public engine::Component {
public:
    static PluginManager* GetInstance();
    bool jc = false;

    void ADB_start();
    void ADB_resume();
    void ADB_pause();
    void ADB_setUserID(const std::string& id);
    void ADB_setFTE(const std::string& event);
    void ADB_setRET(const std::string& event);
    void ADB_setPurchase(const std::string& orderID, const std::string& productID, const std::string& productName,
                         int price, const std::string& category);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Call(const char* method, const std::vector<std::string>& args = {});
};

// The attribution stub: logs that it is connected when it starts and at each resume, when
// online.
class TenjinManager : public engine::Component {
protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
};
