/*
 * Starts the social SDK, an analytics agent and the bridge to an Android plugin, and logs an
 * attribution connection, each from its own component. The components share no state with one
 * another. In the bridge, Awake looks for the plugin class once, and the ADB_ methods pass their
 * arguments as strings through Call, which depends on that result.
 */
#include "services/FaceBook_Manager.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/sdk/analytics/AnalyticsSdk.h"
#include "platform/sdk/native/NativePlugin.h"
#include "platform/sdk/social/SocialSdk.h"
#include "services/Native_Brige.h"

void FaceBook_Manager::Awake() {
    Instance = this;
    Init();
}

void FaceBook_Manager::Init() {
    engine::SocialSdk* sdk = engine::SocialSdk::Get();
    // An SDK that is already up, for instance when this component is created a second time, is not
    // initialised again and only gets the activation.
    if (sdk->IsInitialized()) {
        sdk->ActivateApp();
        return;
    }
    engine::Ref<FaceBook_Manager> self(this);
    sdk->Init(
        [self] {
            if (self) self->InitCallback();
        },
        [](bool) {});
}

void FaceBook_Manager::InitCallback() {
    engine::SocialSdk* sdk = engine::SocialSdk::Get();
    // The completion brings no result, so success is read back from the SDK.
    if (sdk->IsInitialized()) {
        engine::Log::Info("Social SDK initialised");
        sdk->ActivateApp();
    } else {
        engine::Log::Warning("Failed to Initialize the social SDK");
    }
}

void FlurryManager::Start() {
    FLURRY_API_KEY = engine::Settings::Get("analytics.agent_key");
    engine::AnalyticsSdk* sdk = engine::AnalyticsSdk::Get();
    sdk->StartAgent(FLURRY_API_KEY, true, true);
    engine::Log::Info("AgentVersion: " + sdk->AgentVersion());
    engine::Log::Info("ReleaseVersion: " + sdk->ReleaseVersion());
}

namespace {
std::string PluginClass() { return engine::Settings::Get("analytics.plugin_class", "com.sweetmatch.analytics.Plugin"); }
}  // namespace

// Returns the registered component or creates an object to carry one; Awake puts it in the slot
// where later calls find it.
PluginManager* PluginManager::GetInstance() {
    if (PluginManager* found = engine::SingletonSlot<PluginManager>::Get()) return found;
    return engine::GameObject::Create("PluginManager")->AddComponent<PluginManager>();
}

void PluginManager::Awake() {
    engine::SingletonSlot<PluginManager>::Set(this);
    // Looked up only here: while this is false, Call returns without reaching the plugin.
    jc = engine::NativePlugin::Get()->HasClass(PluginClass());
}

void PluginManager::OnDestroy() { engine::SingletonSlot<PluginManager>::Clear(this); }

void PluginManager::Call(const char* method, const std::vector<std::string>& args) {
    if (!jc) return;
    try {
        engine::NativePlugin::Get()->CallStatic(PluginClass(), method, args);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(method) + " Err:" + e.what());
    }
}

void PluginManager::ADB_start() {
    // Call would skip a missing class silently; this test exists to log it once at the start.
    if (!jc) {
        engine::Log::Info("ADB_start jc null");
        return;
    }
    engine::Log::Info("ADB_start !!");
    Call("plug_onStart");
}
void PluginManager::ADB_resume() { Call("plug_onResume"); }
void PluginManager::ADB_pause() { Call("plug_onPause"); }
void PluginManager::ADB_setUserID(const std::string& id) { Call("plug_setUserID", {id}); }
void PluginManager::ADB_setFTE(const std::string& event) { Call("plug_setFTE", {event}); }
void PluginManager::ADB_setRET(const std::string& event) { Call("plug_setRET", {event}); }
void PluginManager::ADB_setPurchase(const std::string& orderID, const std::string& productID,
                                    const std::string& productName, int price, const std::string& category) {
    // The order of the list is the order of the plugin method's arguments. The price travels as
    // decimal text, so 1200 becomes "1200".
    Call("plug_setPurchase", {orderID, productID, productName, std::to_string(price), category});
}

void TenjinManager::Start() {
    if (Native_Brige::isOnline()) engine::Log::Info("Tenjin: connected");
}

void TenjinManager::OnApplicationPause(bool paused) {
    // paused is false when the app comes back; going into pause logs nothing.
    if (!paused && Native_Brige::isOnline()) engine::Log::Info("Tenjin: connected");
}
