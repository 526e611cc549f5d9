/*
 * Turns analytics calls into JSON text, one object per line, and appends them to a file in the
 * user's data folder. The event, attribution and agent calls start from the same opening fields,
 * add their own and end in Append, which also handles the size check and the error report. Push
 * messaging works apart from the file: the handlers are stored at subscription and called from
 * posted events, which first check that the object still exists and is still subscribed.
 */
#include "platform/sdk/analytics/AnalyticsSdk.h"

#include <array>
#include <charconv>
#include <fstream>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Time.h"
#include "platform/crypto/Crypto.h"
#include "platform/json/JsonWriter.h"
#include "platform/sdk/SdkEvents.h"
#include "platform/sdk/SdkSlot.h"
#include "platform/store/UserData.h"

namespace engine {

namespace {

std::string Quoted(const std::string& s) {
    std::string out;
    json::Writer::AppendQuoted(out, s);
    return out;
}

// Doubles take the shortest form that reads back as the same number, so 5400.0 gives 5400.
// Searching for 'i' or 'n' catches inf, -inf and nan, since no finite number is written with those
// letters.
std::string ValueText(const AnalyticsSdk::Value& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return Quoted(*s);
    if (const auto* i = std::get_if<std::int64_t>(&value)) return std::to_string(*i);
    std::array<char, 64> buf{};
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), std::get<double>(value));
    if (ec != std::errc()) return "0";
    std::string text(buf.data(), end);
    // JSON has no inf or nan.
    if (text.find_first_of("in") != std::string::npos) return "0";
    return text;
}

bool g_Keeping = true;

// Leaves the object open: at frame 7, Head("agent", "start") gives
// {"frame":7,"kind":"agent","name":"start" and the caller adds its fields and the closing brace.
// The kind is not escaped, so it must be plain text like the literals passed here.
std::string Head(const char* kind, const std::string& name) {
    return "{\"frame\":" + std::to_string(Time::frameCount()) + ",\"kind\":\"" + kind + "\",\"name\":" + Quoted(name);
}

}  // namespace

AnalyticsSdk::~AnalyticsSdk() = default;

AnalyticsSdk* AnalyticsSdk::Get() { return SdkSlot<AnalyticsSdk, AnalyticsFile>::Get(); }

std::shared_ptr<AnalyticsSdk> AnalyticsSdk::Set(std::shared_ptr<AnalyticsSdk> sdk) {
    return SdkSlot<AnalyticsSdk, AnalyticsFile>::Set(std::move(sdk));
}

std::filesystem::path AnalyticsFile::File() { return UserData::Folder() / "analytics.jsonl"; }

// Null when Set has installed a backend of another type.
AnalyticsFile* AnalyticsFile::Current() { return dynamic_cast<AnalyticsFile*>(Get()); }

bool AnalyticsFile::Keeping() { return g_Keeping; }
void AnalyticsFile::SetKeeping(bool keep) { g_Keeping = keep; }

void AnalyticsFile::Append(const std::string& line) {
    if (!g_Keeping) return;
    const std::filesystem::path file = File();
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // The file is for reading what would have been sent, not an archive: past its size it
    // moves aside (replacing the one moved before) and a new file starts.
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    // A missing file sets ec, so a first line skips the move. The limit is 8 << 20 = 8388608
    // bytes, tested before the write, so the last line may carry a file past it.
    if (!ec && size >= kKeepBytes) {
        std::filesystem::path old = file;
        old += ".1";
        std::filesystem::rename(file, old, ec);
        if (ec) Log::Warning("analytics: cannot move " + file.string() + " aside: " + ec.message());
    }
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << line << '\n';
    out.flush();
    if (!out) {
        // Logged once per object: m_Failed is never cleared, so later lines are still tried but
        // add no more errors.
        if (!m_Failed) Log::Error("analytics: cannot write " + file.string() + "; events are not kept");
        m_Failed = true;
    }
}

void AnalyticsFile::LogEvent(const std::string& name, const std::string& param, const Value& value) {
    Append(Head("event", name) + ",\"param\":" + Quoted(param) + ",\"value\":" + ValueText(value) + "}");
}

void AnalyticsFile::SendAttributionEvent(const std::string& name,
                                         const std::vector<std::pair<std::string, std::string>>& args) {
    std::string line = Head("attribution", name) + ",\"args\":{";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i != 0) line += ",";
        line += Quoted(args[i].first) + ":" + Quoted(args[i].second);
    }
    // The first brace closes args, the second the whole line; an empty list gives "args":{}.
    Append(line + "}}");
}

void AnalyticsFile::StartAgent(const std::string& apiKey, bool crashReporting, bool logging) {
    // The key is a setting and stays out of the file.
    Append(Head("agent", "start") + ",\"keySet\":" + (apiKey.empty() ? "false" : "true") +
           ",\"crashReporting\":" + (crashReporting ? "true" : "false") + ",\"logging\":" + (logging ? "true" : "false") +
           "}");
}

void AnalyticsFile::SubscribePush(PushHandlers handlers) {
    m_Push = std::move(handlers);
    m_Subscribed = true;
    // The weak_ptr tells the event whether this object is gone before any member is touched.
    SdkEvents::Post([this, alive = std::weak_ptr<int>(m_Alive)] {
        if (alive.expired() || !m_Subscribed) return;
        std::array<std::uint8_t, 16> bytes{};
        crypto::RandomBytes(bytes);
        // A copy is called because the handler may itself unsubscribe, which empties m_Push and
        // would destroy the function while it runs.
        auto fn = m_Push.tokenReceived;
        if (fn) fn("desktop:" + crypto::ToHex(bytes));
    });
}

void AnalyticsFile::UnsubscribePush() {
    m_Push = {};
    m_Subscribed = false;
}

void AnalyticsFile::DeliverMessage(const std::string& from) {
    SdkEvents::Post([this, from, alive = std::weak_ptr<int>(m_Alive)] {
        if (alive.expired() || !m_Subscribed) return;
        auto fn = m_Push.messageReceived;
        if (fn) fn(from);
    });
}

}  // namespace engine
