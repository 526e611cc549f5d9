/*
 * Runs one SNTP exchange at a time and shares its answer among all who wait for it. GetNetworkTime
 * and Request start an exchange when the client is idle; Poll, hooked into the Update phase, takes
 * the result, stores the server's time beside a steady-clock reading and then calls the listeners.
 * Later reads add the steady time that has passed, so a change of the device's clock does not move
 * them.
 */
#include "shell/NetworkTime.h"

#include <charconv>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/StaticResets.h"
#include "platform/net/SntpClient.h"

namespace {

struct State {
    engine::net::SntpClient client;
    std::vector<NetworkTime::Listener> listeners;
    bool answered = false;  // a server has answered since the last reset
    NetworkTime::DateTime serverTime{};
    // Set together with serverTime; the pair means something only while answered is true.
    std::chrono::steady_clock::time_point steadyAtAnswer{};
};
State& S() {
    static State state;
    return state;
}

const int kNetworkTimeReset = engine::StaticResets::Register("NetworkTime", [] { NetworkTime::ResetStatics(); });

int IntSetting(const char* key, int def, int low, int high) {
    const std::string text = engine::Settings::Get(key);
    int value = 0;
    // from_chars stops at the first character it cannot use, so the end check below is what
    // rejects "123abc". An empty text counts as not set and gives the default without a warning.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty()) return def;
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        engine::Log::Warning(std::string("network time: setting ") + key + " is out of range; default used");
        return def;
    }
    return value;
}

void StartExchange() {
    // ResetStatics leaves this set, so the hook is added once per process and further exchanges do
    // not add another Poll to the frame.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        engine::Engine::AddPhaseHook(engine::FramePhase::Update, [] { NetworkTime::Poll(); });
    }
    engine::net::SntpOptions options;
    options.host = engine::Settings::Get("net.time_host");
    options.port = IntSetting("net.time_port", 123, 1, 65535);
    options.receiveTimeout = std::chrono::milliseconds(IntSetting("net.time_timeout_ms", 3000, 1, 60000));
    options.lookupTimeout = std::chrono::milliseconds(IntSetting("net.time_lookup_timeout_ms", 2000, 1, 60000));
    S().client.Start(options);
}

}  // namespace

NetworkTime::DateTime NetworkTime::DeviceNow() {
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

NetworkTime::DateTime NetworkTime::From1900Milliseconds(std::uint64_t m) {
    // 1900-01-01 lies 70 years (17 of them leap years) before the system clock's epoch.
    constexpr std::int64_t kEpochOffsetSeconds = 2208988800;
    // The offset is in seconds and m in milliseconds, hence the factor: m = 2208988801000 gives
    // 1970-01-01 00:00:01.
    return DateTime(std::chrono::milliseconds(static_cast<std::int64_t>(m) - kEpochOffsetSeconds * 1000));
}

std::string NetworkTime::ToText(DateTime time) {
    // floor rounds towards the past, so a time before 1970 still gets its own day and a time of
    // day that is not negative.
    auto day = std::chrono::floor<std::chrono::days>(time);
    std::chrono::year_month_day date{day};
    std::chrono::hh_mm_ss clock{std::chrono::floor<std::chrono::seconds>(time - day)};
    char text[32];
    std::snprintf(text, sizeof(text), "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::uint32_t NetworkTime::SwapEndianness(std::uint32_t x) {
    return ((x & 0x000000ffu) << 24) | ((x & 0x0000ff00u) << 8) | ((x & 0x00ff0000u) >> 8) | ((x & 0xff000000u) >> 24);
}

NetworkTime::DateTime NetworkTime::GetNetworkTime() {
    if (!S().client.busy()) StartExchange();
    if (!S().answered) return DeviceNow();
    // If the server said 12:00:00 and 90 s have passed on the steady clock, the result is
    // 12:01:30.
    auto elapsed = std::chrono::steady_clock::now() - S().steadyAtAnswer;
    return S().serverTime + std::chrono::duration_cast<std::chrono::milliseconds>(elapsed);
}

void NetworkTime::Request(Listener done) {
    if (done) S().listeners.push_back(std::move(done));
    if (!S().client.busy()) StartExchange();
}

bool NetworkTime::waiting() { return S().client.busy(); }

void NetworkTime::Poll() {
    auto answer = S().client.Take();
    if (!answer) return;
    // This value stands when the exchange failed or the timestamp is zero. The listeners then get
    // the device's time, while an earlier server answer stays in place for GetNetworkTime.
    DateTime now = DeviceNow();
    bool fromServer = false;
    if (!answer->ok) {
        engine::Log::Warning(kFailureLog);
        engine::Log::Info("network time: " + answer->error);
    } else if (answer->milliseconds != 0) {
        now = From1900Milliseconds(answer->milliseconds);
        fromServer = true;
        S().answered = true;
        S().serverTime = now;
        S().steadyAtAnswer = std::chrono::steady_clock::now();
    }
    // The list is moved out before the calls because a listener may call Request, which appends to
    // the shared list and could invalidate the iterators of this loop. Such a new entry waits for
    // a later Poll.
    std::vector<Listener> listeners = std::move(S().listeners);
    S().listeners.clear();
    for (auto& listener : listeners) listener(now, fromServer);
}

void NetworkTime::ResetStatics() {
    S().client.Cancel();
    S().listeners.clear();
    // Enough to retire the stored server time, which is read only behind this flag.
    S().answered = false;
}
