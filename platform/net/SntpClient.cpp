/*
 * Asks a time server for the time with one UDP datagram each way. Start copies the options into a
 * worker job; on that thread Exchange looks up the host, sends the packet from BuildRequest, waits
 * for the reply in slices and has TransmitMilliseconds turn its timestamp into milliseconds. Each
 * failure on the way returns at once with its reason as text, and nothing is sent a second time.
 */
#include "platform/net/SntpClient.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/net/HostLookup.h"

namespace engine::net {

namespace {

// Needs four bytes from at on; the caller checks the size. The casts come before the shifts
// because a top byte of 0x80 or more would overflow a signed int.
std::uint32_t ReadBigEndian(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (static_cast<std::uint32_t>(bytes[at]) << 24) | (static_cast<std::uint32_t>(bytes[at + 1]) << 16) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 8) | static_cast<std::uint32_t>(bytes[at + 3]);
}

// Closes the socket on every way out.
struct Socket {
    int fd = -1;
    ~Socket() {
        if (fd >= 0) close(fd);
    }
};

SntpAnswer Failed(std::string why) {
    SntpAnswer answer;
    answer.error = std::move(why);
    return answer;
}

}  // namespace

SntpClient::Packet SntpClient::BuildRequest() {
    Packet request{};
    request[0] = 0x1B;
    return request;
}

std::optional<std::uint64_t> SntpClient::TransmitMilliseconds(std::span<const std::uint8_t> reply) {
    if (reply.size() < kPacketSize) return std::nullopt;
    std::uint64_t seconds = ReadBigEndian(reply, 40);
    std::uint64_t fraction = ReadBigEndian(reply, 44);
    // Must come before the era step below, which would turn an unset timestamp into a date in
    // 2036.
    if (seconds == 0 && fraction == 0) return 0;
    if ((seconds & 0x80000000u) == 0) seconds += std::uint64_t{1} << 32;
    // The fraction counts 1/2^32 seconds: 0x80000000 * 1000 >> 32 gives 500 ms. The product stays
    // below 2^42, so it fits.
    return seconds * 1000 + ((fraction * 1000) >> 32);
}

SntpAnswer SntpClient::Exchange(const SntpOptions& options, const std::atomic<bool>& cancelled) {
    auto address = HostLookup::ResolveIPv4(options.host, options.port, options.lookupTimeout, cancelled);
    // A look-up that timed out or was cancelled ends here too, with the same text.
    if (!address) return Failed("no address for the time server");

    Socket sock;
    sock.fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (sock.fd < 0) return Failed(std::string("socket: ") + std::strerror(errno));
    // On a UDP socket this sends nothing: it fixes the peer, so send needs no address and
    // datagrams from other senders are not delivered.
    if (connect(sock.fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0) {
        return Failed(std::string("connect: ") + std::strerror(errno));
    }
    Packet buffer = BuildRequest();
    if (send(sock.fd, buffer.data(), buffer.size(), 0) != static_cast<ssize_t>(buffer.size())) {
        return Failed(std::string("send: ") + std::strerror(errno));
    }

    // Wait for the reply in short slices so that a cancel is seen promptly.
    const auto deadline = std::chrono::steady_clock::now() + options.receiveTimeout;
    while (true) {
        if (cancelled) return Failed("cancelled");
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return Failed("no reply from the time server in time");
        pollfd wait{sock.fd, POLLIN, 0};
        // With 3000 ms left it waits 50, with 20 left it waits 20, so the last slice does not
        // overrun the deadline.
        int ready = poll(&wait, 1, static_cast<int>(std::min<std::int64_t>(left.count(), 50)));
        if (ready < 0 && errno != EINTR) return Failed(std::string("poll: ") + std::strerror(errno));
        // An empty slice or an interrupted poll goes round again, past the cancel and deadline
        // checks.
        if (ready <= 0) continue;
        // The request's buffer is reused; a longer datagram is cut to its 48 bytes.
        ssize_t got = recv(sock.fd, buffer.data(), buffer.size(), 0);
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return Failed(std::string("receive: ") + std::strerror(errno));
        }
        if (static_cast<std::size_t>(got) < kPacketSize) return Failed("short reply from the time server");
        SntpAnswer answer;
        answer.ok = true;
        // The buffer always has the full packet size, so there is a value to dereference.
        answer.milliseconds = *TransmitMilliseconds(buffer);
        return answer;
    }
}

void SntpClient::Start(const SntpOptions& options) {
    m_Job.Start([options](const std::atomic<bool>& cancelled) { return Exchange(options, cancelled); });
}

}  // namespace engine::net
