// The game's clock for what must not follow the device's clock (the daily hot-time
// reward, play-time analytics, the special chest's cool-down): the time of a public time
// server over SNTP, falling back to the device's clock.
//
// The exchange never blocks a frame: it runs on a worker thread and its answer is taken on
// a later frame. Until a server has answered, the device's clock stands; after an answer,
// GetNetworkTime keeps the server's time running on the steady clock. A failed exchange
// logs "인터넷이 안돼서 시간못가져옴" and gives the device's clock; so does a reply whose
// transmit timestamp is zero.
//
// Settings: "net.time_host", "net.time_port" (123), "net.time_timeout_ms" (receive time-out,
// 3000), "net.time_lookup_timeout_ms" (host look-up bound, 2000).
#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

class NetworkTime {
public:
    using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;  // UTC
    // The time of a finished exchange: the server's, or the device's when it failed.
    using Listener = std::function<void(DateTime now, bool fromServer)>;

    static constexpr const char* kFailureLog = "인터넷이 안돼서 시간못가져옴";

    // The current UTC time as known now (see above); starts an exchange unless one is
    // running, so the next call sees a fresh answer.
    static DateTime GetNetworkTime();
    // Asks for a fresh exchange (or joins the one running); done is called on a later frame
    // when it ends.
    static void Request(Listener done);
    // An exchange is running.
    static bool waiting();

    static DateTime DeviceNow();
    // 1900-01-01 00:00:00 UTC + m milliseconds.
    static DateTime From1900Milliseconds(std::uint64_t m);
    // "yyyy-MM-dd HH:mm:ss".
    static std::string ToText(DateTime time);
    // Reverses the byte order of a 32-bit value.
    static std::uint32_t SwapEndianness(std::uint32_t x);

    // Takes a finished exchange's answer and calls its listeners; run by a frame hook
    // (Update phase).
    static void Poll();
    // Drops the running exchange, its listeners and the server's last answer.
    static void ResetStatics();
};
