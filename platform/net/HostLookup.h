// The host-name look-up of the network clients, bounded in time: the system resolver has no
// time-out of its own, so it runs on a helper thread and the caller stops waiting for it
// after the given time (the helper finishes on its own and its answer is dropped).
// Called from worker threads only; it blocks for at most the time given.
#pragma once
#include <netinet/in.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace engine::net {

class HostLookup {
public:
    // The first IPv4 address of host, with port set; nullopt when there is none, the
    // look-up failed, the time ran out or cancelled was raised.
    static std::optional<sockaddr_in> ResolveIPv4(const std::string& host, int port, std::chrono::milliseconds timeout,
                                                  const std::atomic<bool>& cancelled);

    // The bounded wait itself, over any resolver (tests give a slow one).
    using Resolver = std::function<std::optional<sockaddr_in>()>;
    static std::optional<sockaddr_in> ResolveWithin(Resolver resolve, std::chrono::milliseconds timeout,
                                                    const std::atomic<bool>& cancelled);
};

}  // namespace engine::net
