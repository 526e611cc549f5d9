// The client of the game's server: one server function call is one HTTPS form POST whose
// JSON travels sealed (VorCrypt) both ways. The post runs on a worker thread; the reply is
// opened and handed to the subscribers of OnPelloqResponse on a later frame, with the
// caller's call id.
//
// The form body: "serviceName=" + the service name + "&function=" + funcName + "&data=" +
// the payload + "&length=" + the plain JSON's length in UTF-16 code units, nothing
// percent-encoded (the server reads the Base64 text as it stands).
//
// A call that fails (no connection, an error status, a stalled server, an empty reply, a
// reply that is not a payload or whose tag does not match, a handler that throws) hides the
// busy overlay through the HideLoading seam, logs "서버나 인터넷에 문제가 있습니다." and reports
// nothing: a handler waiting for the reply is not called.
//
// Settings: "server.url" (https only), "server.pass_phrase" (never logged),
// "server.service_name", "server.timeout_ms" (the whole call), "server.ca_file" (a PEM
// file trusted in place of the system's certificates; empty for the system's).
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/net/HttpsClient.h"

using VorPelloqRestDelegate = std::function<void(int id, const std::string& resJson)>;

class VorPelloqRest : public engine::Component {
public:
    static constexpr int ivSize = 32;
    static constexpr const char* kFailureLog = "서버나 인터넷에 문제가 있습니다.";

    VorPelloqRest() = default;
    VorPelloqRest(const VorPelloqRest&) = delete;

    // The client: the one that is awake, else one found in the scene, else a new object
    // "VorPelloqRest" kept across scene loads (`container`).
    static VorPelloqRest* Instance();

    // OnPelloqResponse: subscriptions are keyed by their subscriber; removing takes away the
    // newest subscription of that key (one per call), so a subscriber may hold several.
    void AddOnPelloqResponse(const void* subscriber, VorPelloqRestDelegate handler);
    void RemoveOnPelloqResponse(const void* subscriber);
    std::size_t OnPelloqResponseCount() const { return m_Handlers.size(); }
    // Told the call id of a call that ended on the failure path (after the overlay is hidden
    // and the log line written), so that a caller waiting on it can stop waiting. Keyed by
    // subscriber like the event; one subscription per key.
    void SetOnPelloqFailure(const void* subscriber, std::function<void(int id)> handler);
    void RemoveOnPelloqFailure(const void* subscriber);

    void post(int id, const std::string& funcName, const std::string& jsonStr);
    void HttpsPost(int id, const std::string& funcName, const std::string& jsonStr);
    // A new request to the server's address: method POST, form content type, the time-out
    // and trusted certificates of the settings.
    engine::net::HttpsRequest getRequest() const;

    // Calls still waiting for their reply.
    std::size_t pendingCalls() const { return m_Calls.size(); }

    static std::string FormBody(const std::string& serviceName, const std::string& funcName, const std::string& data,
                                const std::string& jsonStr);
    // Length of a UTF-8 text in UTF-16 code units (a byte that is not valid UTF-8 counts as
    // one unit).
    static std::size_t Utf16Length(std::string_view utf8);

    // The seam through which a failed call hides the busy overlay; the shell fills it when
    // it builds its scene (static resets clear it).
    static void SetHideLoading(std::function<void()> hide);
    static void ResetStatics();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Call {
        int id = 0;
        int startFrame = 0;
        std::string failure;  // set when the call could not be sent; reported on a later frame
        engine::net::HttpsClient client;
    };
    struct Subscription {
        const void* subscriber;
        VorPelloqRestDelegate handler;
    };

    void OnReply(int id, const engine::net::HttpsReply& reply);
    void Fail(int id, const std::string& why);

    std::vector<std::unique_ptr<Call>> m_Calls;
    std::vector<Subscription> m_Handlers;
    std::vector<std::pair<const void*, std::function<void(int id)>>> m_FailureHandlers;

    static inline VorPelloqRest* _instance = nullptr;
    static inline engine::GameObject* container = nullptr;
    static inline std::function<void()> s_HideLoading;
};
