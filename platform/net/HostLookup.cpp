/*
 * Turns a host name into an IPv4 socket address without blocking the caller past a time limit.
 * ResolveIPv4 checks its input and hands the system lookup to ResolveWithin, which runs it on a
 * detached thread and waits for the result in a shared Pending. A failed lookup, a timeout and a
 * cancel all come back as the same empty optional.
 */
#include "platform/net/HostLookup.h"

#include <netdb.h>
#include <sys/socket.h>

#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace engine::net {

namespace {

// Shared by the waiting thread and the helper, which may outlive the wait.
struct Pending {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::optional<sockaddr_in> address;
};

std::optional<sockaddr_in> SystemResolve(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* list = nullptr;
    // No service is passed, so the port is filled in by hand below, in network byte order.
    if (getaddrinfo(host.c_str(), nullptr, &hints, &list) != 0 || list == nullptr) return std::nullopt;
    std::optional<sockaddr_in> first;
    for (addrinfo* it = list; it != nullptr; it = it->ai_next) {
        if (it->ai_family == AF_INET && it->ai_addrlen >= sizeof(sockaddr_in)) {
            sockaddr_in address{};
            std::memcpy(&address, it->ai_addr, sizeof(address));
            address.sin_port = htons(static_cast<std::uint16_t>(port));
            first = address;
            break;
        }
    }
    freeaddrinfo(list);
    return first;
}

}  // namespace

std::optional<sockaddr_in> HostLookup::ResolveWithin(Resolver resolve, std::chrono::milliseconds timeout,
                                                     const std::atomic<bool>& cancelled) {
    auto pending = std::make_shared<Pending>();
    // The helper holds its own reference to pending and never touches cancelled, whose lifetime
    // belongs to the caller.
    std::thread([pending, resolve = std::move(resolve)] {
        // Resolved before locking; otherwise the waiter could not reacquire the mutex to notice
        // its deadline.
        auto address = resolve();
        std::lock_guard<std::mutex> lock(pending->mutex);
        pending->address = address;
        pending->finished = true;
        pending->done.notify_all();
    }).detach();

    // Wait in short slices so a cancel is seen promptly.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::unique_lock<std::mutex> lock(pending->mutex);
    while (!pending->finished && !cancelled) {
        auto now = std::chrono::steady_clock::now();
        if (now >= deadline) break;
        // A 120 ms timeout waits about 50, 50, then 20 ms.
        pending->done.wait_for(lock, std::min<std::chrono::steady_clock::duration>(deadline - now, std::chrono::milliseconds(50)));
    }
    // A cancel wins even when an address has already arrived.
    if (!pending->finished || cancelled) return std::nullopt;
    return pending->address;
}

std::optional<sockaddr_in> HostLookup::ResolveIPv4(const std::string& host, int port, std::chrono::milliseconds timeout,
                                                   const std::atomic<bool>& cancelled) {
    if (host.empty() || port <= 0 || port > 65535) return std::nullopt;
    return ResolveWithin([host, port] { return SystemResolve(host, port); }, timeout, cancelled);
}

}  // namespace engine::net
