/*
 * Answers the game's calls into the Android plugin on a desktop. A static call is first checked
 * against the known classes, then either recorded, for classes added by AddClass, or answered from
 * the device facts, for the plugin's own class. Messages the other way are posted as events and
 * reach a scene object by name.
 */
#include "platform/sdk/native/NativePlugin.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Recorder.h"
#include "platform/core/StaticResets.h"
#include "platform/device/DeviceId.h"
#include "platform/device/DeviceInfo.h"
#include "platform/sdk/SdkEvents.h"
#include "platform/sdk/SdkSlot.h"

namespace engine {

NativePlugin::~NativePlugin() = default;

NativePlugin* NativePlugin::Get() { return SdkSlot<NativePlugin, NativePluginStandIn>::Get(); }

std::shared_ptr<NativePlugin> NativePlugin::Set(std::shared_ptr<NativePlugin> plugin) {
    return SdkSlot<NativePlugin, NativePluginStandIn>::Set(std::move(plugin));
}

NativePluginStandIn* NativePluginStandIn::Current() { return dynamic_cast<NativePluginStandIn*>(Get()); }

bool NativePluginStandIn::HasClass(const std::string& className) {
    // Checked first, so while missing is set even classes added by AddClass are unknown and
    // CallStatic throws for them.
    if (missing) return false;
    return className == PluginClass || m_Classes.count(className) != 0;
}

NativePlugin::Result NativePluginStandIn::CallStatic(const std::string& className, const std::string& method,
                                                     const std::vector<std::string>&) {
    if (!HasClass(className)) throw NativeCallError("java.lang.ClassNotFoundException: " + className);
    // Added classes accept any method name and return the empty result; only the plugin's own
    // class can reach the unknown-method error at the end. The arguments are ignored in both
    // cases.
    if (className != PluginClass) {
        RecordCall(className, method);
        return {};
    }
    if (method == "isOnline") return DeviceInfo::IsOnline();
    if (method == "GetLanguage") return DeviceInfo::Language();
    if (method == "GetCountry_ISO_3166_1_alpha_3") return DeviceInfo::Country();
    if (method == "getDeviceUuid") return DeviceId::Get();
    if (method == "Application_Quit") {
        Engine::Quit();
        return {};
    }
    throw NativeCallError("java.lang.NoSuchMethodError: " + method);
}

NativePlugin::Result NativePluginStandIn::CallActivity(const std::string& method, const std::vector<std::string>&) {
    if (missing) throw NativeCallError("no activity");
    RecordCall("activity", method);
    return {};
}

void NativePluginStandIn::SendToGame(const std::string& objectName, const std::string& method, const std::string& text) {
    SdkEvents::Post([objectName, method, text] {
        // The object is looked up when the event runs, so one created after the call still gets
        // the message and one destroyed meanwhile leads to the warning. The event uses no member
        // of the plugin, so it needs no check that the plugin still exists.
        GameObject* obj = GameObject::Find(objectName);
        if (obj == nullptr) {
            Log::Warning("native plugin: no scene object \"" + objectName + "\" takes its messages");
            return;
        }
        obj->SendMessage(method, text);
    });
}

}  // namespace engine
