// The network-time client: one SNTP exchange (RFC 4330) of a 48-byte request and reply over
// UDP with a time server. The exchange runs on a worker thread, with a bounded host look-up
// and a receive time-out, and its answer is taken on a later frame (WorkerJob), so a slow or
// silent server never holds up a frame.
//
//   request: byte 0 = 0x1B (leap 0, version 3, mode 3 = client), bytes 1-47 = 0
//   reply:   bytes 40-43 = transmit seconds since 1900-01-01 UTC, 44-47 = fraction (1/2^32 s),
//            both big-endian; every other byte is ignored
#pragma once
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/net/WorkerJob.h"

namespace engine::net {

struct SntpOptions {
    std::string host;
    int port = 123;
    std::chrono::milliseconds lookupTimeout{2000};
    std::chrono::milliseconds receiveTimeout{3000};
};

struct SntpAnswer {
    bool ok = false;                 // a reply of 48 bytes arrived
    std::uint64_t milliseconds = 0;  // its transmit time since 1900-01-01 00:00:00 UTC; 0 when unset
    std::string error;               // why there is no reply (no secrets, fit for the log)
};

class SntpClient {
public:
    static constexpr std::size_t kPacketSize = 48;
    using Packet = std::array<std::uint8_t, kPacketSize>;

    static Packet BuildRequest();
    // Milliseconds m = s * 1000 + ((f * 1000) >> 32) of a reply's transmit timestamp, in
    // unsigned 64-bit. Seconds whose top bit is clear belong to the era that starts in 2036
    // (RFC 4330, section 3), so the count goes on past 2036-02-07 instead of falling back to
    // 1900; an all-zero timestamp gives 0. Nullopt for a reply shorter than 48 bytes.
    static std::optional<std::uint64_t> TransmitMilliseconds(std::span<const std::uint8_t> reply);
    // One whole exchange, blocking for at most the look-up and receive time-outs; for the
    // worker thread (and tests).
    static SntpAnswer Exchange(const SntpOptions& options, const std::atomic<bool>& cancelled);

    // Starts an exchange on a worker thread (one still running is dropped).
    void Start(const SntpOptions& options);
    bool busy() const { return m_Job.running(); }
    // The answer, on a frame after Start, once the exchange has ended.
    std::optional<SntpAnswer> Take() { return m_Job.Take(); }
    void Cancel() { m_Job.Cancel(); }

private:
    WorkerJob<SntpAnswer> m_Job;
};

}  // namespace engine::net
