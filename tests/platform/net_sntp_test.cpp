// The SNTP client: the packet layout and the timestamp conversion, the bounded look-up, the
// worker job's later-frame hand-over, and real exchanges with chronyd and a silent port.
#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <chrono>
#include <ctime>
#include <future>

#include "net/ChronyServer.h"
#include "net/NetFrames.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/net/HostLookup.h"
#include "platform/net/SntpClient.h"
#include "platform/net/WorkerJob.h"

using namespace engine::net;

namespace {

// Builds a reply with only the transmit timestamp filled in: seconds in bytes 40 to 43, fraction
// in 44 to 47, highest byte first. For 0xE0000000 the shifts 24, 16, 8 and 0 give 0xE0, 0, 0, 0.
SntpClient::Packet ReplyWith(std::uint32_t seconds, std::uint32_t fraction) {
    SntpClient::Packet reply{};
    for (int i = 0; i < 4; ++i) {
        reply[static_cast<std::size_t>(40 + i)] = static_cast<std::uint8_t>(seconds >> (24 - 8 * i));
        reply[static_cast<std::size_t>(44 + i)] = static_cast<std::uint8_t>(fraction >> (24 - 8 * i));
    }
    reply[1] = 0xff;  // other bytes are ignored
    return reply;
}

// Seconds from the start of 1900, where NTP time begins, to the start of 1970: 25567 days of 86400
// seconds.
constexpr std::int64_t kUnixFrom1900 = 2208988800;

}  // namespace

TEST(NetSntp, RequestIsClientModeVersion3) {
    SntpClient::Packet request = SntpClient::BuildRequest();
    // In bits 00 011 011: no leap warning, version 3, mode 3 (client).
    EXPECT_EQ(request[0], 0x1B);
    for (std::size_t i = 1; i < request.size(); ++i) EXPECT_EQ(request[i], 0) << i;
}

TEST(NetSntp, TransmitTimestampToMilliseconds) {
    struct Case {
        std::uint32_t seconds, fraction;
        std::uint64_t expected;
    };
    // Seconds are 32 bits wide and wrap in 2036. A value with its top bit clear is taken as the
    // next era, so 16 becomes 2^32 + 16, while 0x80000000 stays as it is.
    const std::uint64_t era1 = std::uint64_t{1} << 32;
    const Case cases[] = {
        {0xE0000000u, 0x80000000u, 0xE0000000ull * 1000 + 500},  // half a second adds exactly 500 ms
        {0xE0000000u, 0xFFFFFFFFu, 0xE0000000ull * 1000 + 999},
        {0xE0000000u, 0x00418937u, 0xE0000000ull * 1000},        // just under a millisecond
        {0xE0000000u, 0x00418938u, 0xE0000000ull * 1000 + 1},    // just over it
        {0x80000000u, 0, 0x80000000ull * 1000},
        {0x00000010u, 0, (era1 + 16) * 1000},                     // after 2036-02-07: the next era
        {0, 0, 0},                                                // unset: the caller uses the device clock
    };
    // The fraction counts in units of 1/2^32 second and is cut off, not rounded. 0x00418937 is
    // 4294967; times 1000 that is 4294967000, just below 2^32, so 0 ms. One more gives 4294968000,
    // so 1 ms.
    for (const Case& c : cases) {
        EXPECT_EQ(SntpClient::TransmitMilliseconds(ReplyWith(c.seconds, c.fraction)), c.expected) << std::hex << c.seconds;
    }
    SntpClient::Packet reply = ReplyWith(0xE0000000u, 0);
    // The timestamp ends with byte 47, so a reply of 47 bytes is too short. It gives no value at
    // all, unlike an unset timestamp, which gives 0.
    EXPECT_FALSE(SntpClient::TransmitMilliseconds(std::span(reply).first(47)).has_value());
}

TEST(NetSntp, LookupWaitIsBounded) {
    std::atomic<bool> cancelled{false};
    // A resolver that hangs until released: the wait gives up on its own.
    auto release = std::make_shared<std::promise<void>>();
    // The resolver holds its own copy of the shared future, because it is still waiting on it
    // after ResolveWithin has given up.
    std::shared_future<void> released = release->get_future().share();
    auto slow = [released]() -> std::optional<sockaddr_in> {
        released.wait();
        return sockaddr_in{};
    };
    EXPECT_FALSE(HostLookup::ResolveWithin(slow, std::chrono::milliseconds(100), cancelled).has_value());
    // Lets the resolver left behind finish; without this it would stay blocked.
    release->set_value();

    auto fast = [] {
        sockaddr_in address{};
        address.sin_port = htons(7);
        return std::optional<sockaddr_in>(address);
    };
    // The address has to come back as the resolver made it; port 7, in network byte order, serves
    // as the mark.
    auto found = HostLookup::ResolveWithin(fast, std::chrono::seconds(5), cancelled);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(ntohs(found->sin_port), 7);

    auto numeric = HostLookup::ResolveIPv4("127.0.0.1", 123, std::chrono::seconds(5), cancelled);
    ASSERT_TRUE(numeric.has_value());
    EXPECT_EQ(ntohl(numeric->sin_addr.s_addr), 0x7f000001u);
    EXPECT_EQ(ntohs(numeric->sin_port), 123);
    // An empty host name gives no address.
    EXPECT_FALSE(HostLookup::ResolveIPv4("", 123, std::chrono::seconds(5), cancelled).has_value());
}

TEST(NetSntp, WorkerResultIsTakenOnALaterFrame) {
    engine::HeadlessBackend backend;
    WorkerJob<int> job;
    std::promise<void> ran;
    auto done = ran.get_future();
    // The promise is set before the job returns its 42, so waiting on it proves only that the job
    // has begun. The short sleep afterwards covers the storing of the result.
    job.Start([&ran](const std::atomic<bool>&) {
        ran.set_value();
        return 42;
    });
    done.wait();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the result is in place by now
    EXPECT_FALSE(job.Take().has_value()) << "never in the frame that started it";
    // The job counts as running until its result has been taken, even though the work is done.
    // After one frame Take gives 42 and ends it.
    EXPECT_TRUE(job.running());
    backend.Step();
    EXPECT_EQ(job.Take(), 42);
    EXPECT_FALSE(job.running());
}

TEST(NetSntp, ChronydAnswersWithItsTime) {
    nettest::ChronyServer chrony;
    std::string why;
    ASSERT_TRUE(chrony.Start(&why)) << why;

    SntpOptions options;
    options.host = "127.0.0.1";
    options.port = chrony.port();
    std::atomic<bool> cancelled{false};
    SntpAnswer answer = SntpClient::Exchange(options, cancelled);
    ASSERT_TRUE(answer.ok) << answer.error;
    // chronyd serves this machine's clock.
    std::int64_t served = static_cast<std::int64_t>(answer.milliseconds / 1000) - kUnixFrom1900;
    // The answer counts from 1900 and the system clock from 1970, hence the subtraction above. The
    // margin of five seconds covers the cut to whole seconds and the time of the exchange.
    EXPECT_NEAR(static_cast<double>(served), static_cast<double>(std::time(nullptr)), 5.0);
}

TEST(NetSntp, SilentPortEndsAfterTheTimeoutWhileFramesRun) {
    engine::HeadlessBackend backend;
    nettest::SilentUdpPort silent;
    ASSERT_NE(silent.port(), 0);
    SntpOptions options;
    options.host = "127.0.0.1";
    options.port = silent.port();
    options.receiveTimeout = std::chrono::milliseconds(300);

    SntpClient client;
    client.Start(options);
    // Start returns at once and the exchange goes on in the background, so the client is busy
    // before any frame has run.
    EXPECT_TRUE(client.busy());
    std::optional<SntpAnswer> answer;
    int frames = 0;
    ASSERT_TRUE(nettest::StepUntilReal(backend, [&] { return (answer = client.Take()).has_value(); }, 10.0, &frames));
    EXPECT_FALSE(answer->ok);
    EXPECT_NE(answer->error.find("no reply"), std::string::npos) << answer->error;
    // The port never answers, so the client waits out its 300 ms. More than ten frames in that
    // time show that the wait does not hold up the frame loop.
    EXPECT_GT(frames, 10) << "frames went on while the exchange waited";
}
