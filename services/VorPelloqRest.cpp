/*
 * Sends server calls and hands their opened replies to the subscribers. HttpsPost seals the JSON
 * and starts a transfer, or notes why it could not, and queues the Call in m_Calls either way.
 * Update polls that queue, takes out what has finished and passes it to OnReply, which checks the
 * answer, opens the payload and runs the handlers. Problems found before or after sending end in
 * Fail. The pass phrase is read from the settings both when sealing and when opening; the Call
 * does not keep it.
 */
#include "services/VorPelloqRest.h"

#include <charconv>
#include <exception>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Settings.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Time.h"
#include "services/VorCrypt.h"

namespace {

const int kVorPelloqRestReset = engine::StaticResets::Register("VorPelloqRest", [] { VorPelloqRest::ResetStatics(); });

// The whole text must be a positive number: "5000" gives five seconds, while "5000ms", "0", "-1"
// or a number too large for long logs a warning and gives the default. An empty setting gives the
// default without a warning.
std::chrono::milliseconds TimeoutSetting() {
    const std::string text = engine::Settings::Get("server.timeout_ms");
    long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value <= 0) {
        if (!text.empty()) engine::Log::Warning("server client: server.timeout_ms is not a positive number; default used");
        return engine::net::HttpsClient::kDefaultTimeout;
    }
    return std::chrono::milliseconds(value);
}

}  // namespace

VorPelloqRest* VorPelloqRest::Instance() {
    if (_instance != nullptr) return _instance;
    // A component found this way is returned but not stored; only Awake fills _instance.
    if (auto* found = engine::FindObjectOfType<VorPelloqRest>()) return found;
    container = engine::GameObject::Create("VorPelloqRest");
    engine::DontDestroyOnLoad(container);
    return container->AddComponent<VorPelloqRest>();
}

void VorPelloqRest::Awake() {
    if (_instance == nullptr) _instance = this;
}

void VorPelloqRest::OnDestroy() {
    m_Calls.clear();  // their transfers are cancelled and their replies dropped
    if (_instance == this) _instance = nullptr;
    if (container == gameObject()) container = nullptr;
}

void VorPelloqRest::ResetStatics() { s_HideLoading = nullptr; }

void VorPelloqRest::SetHideLoading(std::function<void()> hide) { s_HideLoading = std::move(hide); }

void VorPelloqRest::AddOnPelloqResponse(const void* subscriber, VorPelloqRestDelegate handler) {
    m_Handlers.push_back({subscriber, std::move(handler)});
}

void VorPelloqRest::RemoveOnPelloqResponse(const void* subscriber) {
    for (auto it = m_Handlers.rbegin(); it != m_Handlers.rend(); ++it) {
        if (it->subscriber == subscriber) {
            // A reverse iterator's base() points one element further on, so std::next(it).base()
            // is the forward iterator of the very element that it names.
            m_Handlers.erase(std::next(it).base());
            return;
        }
    }
}

std::size_t VorPelloqRest::Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells the length of the sequence: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx
        // is 3 and 11110xxx is 4. Any other byte, such as a stray continuation byte, gives 0 and
        // is then stepped over alone.
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        bool whole = length > 0 && i + length <= utf8.size();
        for (std::size_t k = 1; whole && k < length; ++k) {
            whole = (static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80;
        }
        if (!whole) length = 1;
        // Only a four-byte character needs a surrogate pair: "가" is three bytes and one unit, an
        // emoji of four bytes is two units.
        units += (whole && length == 4) ? 2 : 1;
        i += length;
    }
    return units;
}

std::string VorPelloqRest::FormBody(const std::string& serviceName, const std::string& funcName, const std::string& data,
                                    const std::string& jsonStr) {
    return "serviceName=" + serviceName + "&function=" + funcName + "&data=" + data +
           "&length=" + std::to_string(Utf16Length(jsonStr));
}

engine::net::HttpsRequest VorPelloqRest::getRequest() const {
    engine::net::HttpsRequest request;
    request.url = engine::Settings::Get("server.url");
    request.contentType = "application/x-www-form-urlencoded";
    request.timeout = TimeoutSetting();
    request.caFile = engine::Settings::Get("server.ca_file");
    return request;
}

void VorPelloqRest::post(int id, const std::string& funcName, const std::string& jsonStr) { HttpsPost(id, funcName, jsonStr); }

// A call that cannot be sent is queued all the same, with its reason in failure. The caller
// therefore hears of it from Update, as with any other failure, and not from inside its own post.
void VorPelloqRest::HttpsPost(int id, const std::string& funcName, const std::string& jsonStr) {
    auto call = std::make_unique<Call>();
    call->id = id;
    call->startFrame = engine::Time::frameCount();
    const std::string passPhrase = engine::Settings::Get("server.pass_phrase");
    engine::net::HttpsRequest request = getRequest();
    if (passPhrase.empty() || request.url.empty()) {
        call->failure = "the server's address or pass phrase is not set";
    } else if (std::string data = VorUtil::VorCrypt::AESEncrypt256(jsonStr, passPhrase, ivSize); data.empty()) {
        call->failure = "the request could not be sealed";
    } else {
        request.body = FormBody(engine::Settings::Get("server.service_name", "pimbaloo"), funcName, data, jsonStr);
        call->client.Start(std::move(request));
    }
    m_Calls.push_back(std::move(call));
}

void VorPelloqRest::Update() {
    // Collect first: a handler may post again while the replies are handed out.
    std::vector<std::pair<std::unique_ptr<Call>, engine::net::HttpsReply>> finished;
    for (auto it = m_Calls.begin(); it != m_Calls.end();) {
        Call& call = **it;
        std::optional<engine::net::HttpsReply> reply;
        if (!call.failure.empty()) {
            // An unsent call waits until the frame number has moved past that of its post, even if
            // Update still runs in the same frame. The blank reply only marks it as finished; the
            // second loop looks at failure first and does not read the reply.
            if (engine::Time::frameCount() > call.startFrame) reply = engine::net::HttpsReply{};
        } else {
            reply = call.client.Take();
        }
        if (reply) {
            // Moving the Call out keeps it alive for the second loop while m_Calls already counts
            // it as done. A post made by a handler then grows m_Calls without touching the list
            // being walked.
            finished.emplace_back(std::move(*it), std::move(*reply));
            it = m_Calls.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [call, reply] : finished) {
        if (!call->failure.empty()) {
            Fail(call->id, call->failure);
        } else {
            OnReply(call->id, reply);
        }
    }
}

void VorPelloqRest::OnReply(int id, const engine::net::HttpsReply& reply) {
    if (!reply.transferred) return Fail(id, "transfer failed: " + reply.error);
    if (reply.status < 200 || reply.status > 299) return Fail(id, "the server answered with status " + std::to_string(reply.status));
    // With no subscribers the reply is dropped unopened, and that is not a failure. A broken
    // transfer or an error status is still reported, because those tests come first.
    if (m_Handlers.empty()) return;
    if (reply.body.empty()) return Fail(id, "empty reply");
    auto opened = VorUtil::VorCrypt::Open(reply.body, engine::Settings::Get("server.pass_phrase"), ivSize);
    if (opened.result == VorUtil::VorCrypt::OpenResult::BadFormat) return Fail(id, "the reply is not a sealed payload");
    if (opened.result == VorUtil::VorCrypt::OpenResult::BadTag) return Fail(id, "the reply's tag does not match");

    // Handlers may subscribe or unsubscribe while the event runs: call the ones of now.
    std::vector<Subscription> handlers = m_Handlers;
    // One try covers the whole loop: when a handler throws, the handlers after it do not get this
    // reply, and the call ends as failed although earlier ones have had it.
    try {
        for (auto& subscription : handlers) subscription.handler(id, opened.text);
    } catch (const std::exception&) {
        Fail(id, "a reply handler failed");
    } catch (...) {
        Fail(id, "a reply handler failed");
    }
}

// The reason goes to the log only; the failure handlers receive nothing but the id.
void VorPelloqRest::Fail(int id, const std::string& why) {
    if (s_HideLoading) s_HideLoading();
    engine::Log::Warning(kFailureLog);
    engine::Log::Info("server call failed: " + why);
    auto failures = m_FailureHandlers;  // a handler may unsubscribe
    for (auto& [subscriber, handler] : failures) handler(id);
}

void VorPelloqRest::SetOnPelloqFailure(const void* subscriber, std::function<void(int id)> handler) {
    // Removing first keeps one entry per key, so setting a handler again replaces the old one.
    RemoveOnPelloqFailure(subscriber);
    m_FailureHandlers.emplace_back(subscriber, std::move(handler));
}

void VorPelloqRest::RemoveOnPelloqFailure(const void* subscriber) {
    std::erase_if(m_FailureHandlers, [subscriber](const auto& entry) { return entry.first == subscriber; });
}
