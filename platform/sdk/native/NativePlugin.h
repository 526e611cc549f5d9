// The native Android plugin and the host activity as the game calls them: static methods
// without arguments of the plugin's Java class, and methods of the current activity. A call
// that cannot be made (no such class or method, the Java side failing) throws
// NativeCallError; the game's bridge catches it.
//
// The desktop stand-in (NativePluginStandIn) is the plugin class "com.qel.plugin.MainActivity"
// answering from the device facts: "isOnline" (the network interfaces), "GetLanguage" and
// "GetCountry_ISO_3166_1_alpha_3" (the locale), "getDeviceUuid" (a stable id kept in the
// user's data folder, platform/device/DeviceId.h) and "Application_Quit" (the engine quits).
// Further classes can be added (the analytics plugin); their calls are recorded as calls
// (engine::RecordCall, receiver the class name) and return nothing. The activity's methods
// are recorded the same way. A port installs the real bridge with Set.
#pragma once
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class NativeCallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class NativePlugin {
public:
    using Result = std::variant<std::monostate, bool, int, std::string>;

    virtual ~NativePlugin();
    virtual bool HasClass(const std::string& className) = 0;
    virtual Result CallStatic(const std::string& className, const std::string& method,
                              const std::vector<std::string>& args = {}) = 0;
    virtual Result CallActivity(const std::string& method, const std::vector<std::string>& args = {}) = 0;

    static NativePlugin* Get();
    static std::shared_ptr<NativePlugin> Set(std::shared_ptr<NativePlugin> plugin);
};

class NativePluginStandIn final : public NativePlugin {
public:
    static constexpr const char* PluginClass = "com.qel.plugin.MainActivity";

    bool HasClass(const std::string& className) override;
    Result CallStatic(const std::string& className, const std::string& method,
                      const std::vector<std::string>& args = {}) override;
    Result CallActivity(const std::string& method, const std::vector<std::string>& args = {}) override;

    void AddClass(const std::string& className) { m_Classes.insert(className); }
    // The plugin is not installed (every call fails).
    bool missing = false;
    // The plugin sends a message to the game: method(text) on the scene object of that name,
    // on the next frame.
    void SendToGame(const std::string& objectName, const std::string& method, const std::string& text);

    static NativePluginStandIn* Current();

private:
    std::set<std::string> m_Classes;
};

}  // namespace engine
