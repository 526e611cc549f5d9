// The analytics, attribution and push-messaging SDKs as the game calls them: events with one
// parameter, attribution events with name-value pairs, the second analytics agent's start,
// and the push SDK's token and message reports.
//
// The desktop sends nothing anywhere: AnalyticsSdk::Get() is AnalyticsFile, which appends
// every event as one JSON line to "analytics.jsonl" in the user's data folder, so a player
// or a tester can read what would have been sent:
//
//   {"frame":812,"kind":"event","name":"STAGE","param":"stage_00003","value":"clear"}
//   {"frame":812,"kind":"event","name":"STAGE","param":"stage_00003_score","value":5400}
//   {"frame":930,"kind":"attribution","name":"Ad_Reward","args":{"type":"freecoin"}}
//
// A port installs the real SDKs with Set.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class AnalyticsSdk {
public:
    using Value = std::variant<std::string, std::int64_t, double>;
    struct PushHandlers {
        std::function<void(const std::string& token)> tokenReceived;
        std::function<void(const std::string& from)> messageReceived;
    };

    virtual ~AnalyticsSdk();
    virtual void LogEvent(const std::string& name, const std::string& param, const Value& value) = 0;
    virtual void SendAttributionEvent(const std::string& name,
                                      const std::vector<std::pair<std::string, std::string>>& args) = 0;
    // The second analytics agent: started once with its key; its versions for the log.
    virtual void StartAgent(const std::string& apiKey, bool crashReporting, bool logging) = 0;
    virtual std::string AgentVersion() = 0;
    virtual std::string ReleaseVersion() = 0;
    // Push messages: the handlers get the registration token and the messages.
    virtual void SubscribePush(PushHandlers handlers) = 0;
    virtual void UnsubscribePush() = 0;
    virtual bool pushSubscribed() const = 0;

    static AnalyticsSdk* Get();
    static std::shared_ptr<AnalyticsSdk> Set(std::shared_ptr<AnalyticsSdk> sdk);
};

// The desktop backend: the JSON-lines file above. A file that cannot be opened or written
// gives one error line; the game goes on. A file of kKeepBytes or more is renamed to
// "analytics.jsonl.1" (the one before is dropped) before the next line, so the two hold the
// latest events in bounded space. The push stand-in reports a registration token on
// the frame after the subscription.
class AnalyticsFile final : public AnalyticsSdk {
public:
    void LogEvent(const std::string& name, const std::string& param, const Value& value) override;
    void SendAttributionEvent(const std::string& name,
                              const std::vector<std::pair<std::string, std::string>>& args) override;
    void StartAgent(const std::string& apiKey, bool crashReporting, bool logging) override;
    std::string AgentVersion() override { return "desktop-1"; }
    std::string ReleaseVersion() override { return "desktop-1"; }
    void SubscribePush(PushHandlers handlers) override;
    void UnsubscribePush() override;
    bool pushSubscribed() const override { return m_Subscribed; }

    // Delivers a push message to the subscribed handlers on the next frame.
    void DeliverMessage(const std::string& from);

    static constexpr std::uintmax_t kKeepBytes = 8u << 20;

    static std::filesystem::path File();
    static AnalyticsFile* Current();
    // Off, events are dropped rather than written (the headless player's games are a bot's,
    // not the player's). A process-wide switch, kept across scenes; on at start.
    static bool Keeping();
    static void SetKeeping(bool keep);

private:
    void Append(const std::string& line);
    PushHandlers m_Push;
    bool m_Subscribed = false;
    bool m_Failed = false;
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

}  // namespace engine
