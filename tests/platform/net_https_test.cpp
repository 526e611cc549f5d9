// The HTTPS form-POST client against the loopback TLS server: what goes on the wire, the
// later-frame hand-over, and the refusals (untrusted certificate, plain http, a stall).
#include <gtest/gtest.h>

#include "net/NetFrames.h"
#include "net/TlsTestServer.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/net/HttpsClient.h"

using namespace engine::net;

namespace {

// Each test gets its own fixture and so its own server, which is why request and connection counts
// start at zero and can be compared with exact numbers. A server that does not start fails in
// SetUp, and the test body is then not run.
class NetHttps : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_Server.Start()); }

    // A request that succeeds as it stands: it trusts the test server's certificate through
    // caFile. The tests of refusals change one thing in it or set a fault on the server.
    HttpsRequest Request(std::string body = "a=1&b=2") const {
        HttpsRequest request;
        request.url = m_Server.url();
        request.body = std::move(body);
        request.caFile = m_Server.caFile();
        request.timeout = std::chrono::milliseconds(5000);
        return request;
    }
    // Runs the transfer on the calling thread. The cancel flag is never set, so a post ends only
    // by its own result or timeout.
    HttpsReply Post(const HttpsRequest& request) {
        std::atomic<bool> cancelled{false};
        return HttpsClient::Post(request, cancelled);
    }

    nettest::TlsTestServer m_Server{"unused pass phrase"};
};

}  // namespace

TEST_F(NetHttps, FormPostArrivesWholeWithoutExpect) {
    // Large enough that a client would ask "Expect: 100-continue" by default.
    std::string body = "data=" + std::string(200000, 'x');
    HttpsReply reply = Post(Request(body));
    ASSERT_TRUE(reply.transferred) << reply.error;
    EXPECT_EQ(reply.status, 200);
    EXPECT_FALSE(reply.body.empty());
    auto requests = m_Server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/api");
    EXPECT_EQ(requests[0].headers["content-type"], "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].headers.count("expect"), 0u);
    EXPECT_EQ(requests[0].body, body);
}

TEST_F(NetHttps, ReplyIsHandedOverOnALaterFrame) {
    engine::HeadlessBackend backend;
    HttpsClient client;
    client.Start(Request());
    // No frame has been stepped since Start, so there must be nothing to take yet, however fast
    // the server is.
    EXPECT_FALSE(client.Take().has_value());
    std::optional<HttpsReply> reply;
    ASSERT_TRUE(nettest::StepUntilReal(backend, [&] { return (reply = client.Take()).has_value(); }));
    EXPECT_TRUE(reply->transferred) << reply->error;
    EXPECT_EQ(reply->status, 200);
}

TEST_F(NetHttps, ErrorStatusIsReported) {
    m_Server.SetFault(nettest::Fault::Status500);
    HttpsReply reply = Post(Request());
    // A status of 500 is still a completed transfer; the failure shows only in the status, so
    // callers have to look at both.
    ASSERT_TRUE(reply.transferred) << reply.error;
    EXPECT_EQ(reply.status, 500);
}

TEST_F(NetHttps, UntrustedCertificatesAreRefused) {
    m_Server.SetFault(nettest::Fault::Untrusted);
    HttpsReply reply = Post(Request());
    EXPECT_FALSE(reply.transferred);
    EXPECT_FALSE(reply.error.empty());

    // The trusted certificate is refused too when the client is not told to trust it.
    m_Server.SetFault(nettest::Fault::None);
    HttpsRequest systemStore = Request();
    systemStore.caFile.clear();
    EXPECT_FALSE(Post(systemStore).transferred);
    EXPECT_EQ(m_Server.RequestCount(), 0u) << "no request reaches a server that was not trusted";
}

TEST_F(NetHttps, PlainHttpIsNotSpoken) {
    HttpsRequest request = Request();
    request.url = "http://127.0.0.1:" + std::to_string(m_Server.port()) + "/api";
    HttpsReply reply = Post(request);
    EXPECT_FALSE(reply.transferred);
    // No connection at all means the scheme is refused before anything is opened, not after a
    // failed handshake.
    EXPECT_EQ(m_Server.connections(), 0);
}

TEST_F(NetHttps, StalledServerEndsAtTheTimeout) {
    m_Server.SetFault(nettest::Fault::Stall);
    HttpsRequest request = Request();
    request.timeout = std::chrono::milliseconds(400);
    HttpsReply reply = Post(request);
    EXPECT_FALSE(reply.transferred);
    // The server did receive the request, so it was the wait for the reply that ran into the 400
    // ms limit, not the connecting.
    EXPECT_EQ(m_Server.RequestCount(), 1u);
}
