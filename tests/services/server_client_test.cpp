// The server client against the loopback TLS server: the form it posts, the sealed round
// trip, the reply handed out on a later frame, and every transport fault ending on the
// failure path (busy overlay hidden, the log line, no reply delivered).
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "net/NetFrames.h"
#include "net/TlsTestServer.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Settings.h"
#include "services/VorPelloqRest.h"

namespace {

// Given both to the server and to the client's settings. The two must agree, or neither side can
// open what the other sealed.
const std::string kPass = "t3st-Pass!";

struct Reply {
    int id;
    std::string json;
};

// Each test gets its own server and a client with one subscriber, which records replies in
// m_Replies. Calls to hide the busy overlay are counted in m_Hidden, the sign of the failure path.
class ServerClient : public ::testing::Test {
protected:
    void SetUp() override {
        // The server must be running first, because the settings below take its address and
        // certificate file.
        ASSERT_TRUE(m_Server.Start());
        engine::Settings::Set("server.url", m_Server.url());
        engine::Settings::Set("server.ca_file", m_Server.caFile());
        engine::Settings::Set("server.pass_phrase", kPass);
        engine::Settings::Set("server.service_name", "pimbaloo");
        engine::Settings::Set("server.timeout_ms", "3000");
        VorPelloqRest::SetHideLoading([this] { ++m_Hidden; });
        m_Client = VorPelloqRest::Instance();
        // The fixture's address is the key of this subscription. Tests that add a subscriber use
        // another address, so they can remove theirs without touching this one.
        m_Client->AddOnPelloqResponse(this, [this](int id, const std::string& json) { m_Replies.push_back({id, json}); });
    }
    // Runs before the members are destroyed, so the counters and lists that the callbacks write to
    // still exist while the statics are reset.
    void TearDown() override {
        VorPelloqRest::ResetStatics();
        engine::Settings::Reset();
    }

    // Runs frames until every call has ended.
    void Settle() { ASSERT_TRUE(nettest::StepUntilReal(m_Backend, [this] { return m_Client->pendingCalls() == 0; })); }

    engine::HeadlessBackend m_Backend;
    nettest::TlsTestServer m_Server{kPass};
    // Not owned by the fixture: the client is a component on its own game object.
    VorPelloqRest* m_Client = nullptr;
    std::vector<Reply> m_Replies;
    // Its address also serves as a subscriber key in one test.
    int m_Hidden = 0;
};

}  // namespace

TEST_F(ServerClient, PostsTheFormAndOpensTheSealedReply) {
    m_Server.SetResponder([](const nettest::ReceivedRequest&) { return std::string(R"({"success":true,"info":7})"); });
    // 11 UTF-16 units in 14 UTF-8 bytes.
    const std::string json = "{\"a\":\"\xc3\xa9\xf0\x9f\x98\x80\"}";
    m_Client->post(4, "userDataBackup", json);
    EXPECT_TRUE(m_Replies.empty()) << "never inside the call";
    // A single frame is not enough for the reply, so a caller can finish its own frame's work
    // before a handler runs.
    m_Backend.Step();
    EXPECT_TRUE(m_Replies.empty()) << "nor in the frame of the call";
    Settle();

    auto requests = m_Server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const nettest::ReceivedRequest& request = requests[0];
    EXPECT_EQ(request.headers.at("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.form.at("serviceName"), "pimbaloo");
    EXPECT_EQ(request.form.at("function"), "userDataBackup");
    // The length counts UTF-16 units: 6 before the accented letter, 1 for it, 2 for the emoji and
    // 2 to close make 11. In bytes the same text is 6 + 2 + 4 + 2 = 14.
    EXPECT_EQ(request.form.at("length"), "11");
    EXPECT_TRUE(request.opened) << "the server opens what the client sealed";
    EXPECT_EQ(request.json, json);
    // Compares the raw body, which fixes the order of the four fields and rules out a fifth.
    EXPECT_EQ(request.body, "serviceName=pimbaloo&function=userDataBackup&data=" + request.form.at("data") + "&length=11");

    ASSERT_EQ(m_Replies.size(), 1u);
    EXPECT_EQ(m_Replies[0].id, 4);
    const std::string expected = R"({"success":true,"info":7})";
    // The reply is 25 characters, so 7 zero bytes fill it up to 32. A handler has to accept them
    // after the JSON.
    EXPECT_EQ(m_Replies[0].json, expected + std::string(32 - expected.size(), '\0')) << "padding is left to the reader";
    // The client does not hide the overlay after a good reply; that is left to whoever handles it.
    EXPECT_EQ(m_Hidden, 0);
}

// Sends the same call under six faults, and each must end in the same way with exactly one hide.
TEST_F(ServerClient, TransportFaultsEndOnTheFailurePath) {
    engine::Settings::Set("server.timeout_ms", "500");  // for the stall
    const nettest::Fault faults[] = {nettest::Fault::Status500, nettest::Fault::EmptyBody, nettest::Fault::NotBase64,
                                     nettest::Fault::BadTag,    nettest::Fault::Stall,     nettest::Fault::Untrusted};
    for (nettest::Fault fault : faults) {
        SCOPED_TRACE(static_cast<int>(fault));
        m_Server.SetFault(fault);
        // Counted anew for each fault, and the log capture is new in each pass too, so an earlier
        // failure cannot satisfy a later check.
        m_Hidden = 0;
        engine::Log::Capture log;
        m_Client->post(0, "getMailList", R"({"userId":"d","listCount":10,"page":1})");
        Settle();
        EXPECT_EQ(m_Hidden, 1);
        EXPECT_TRUE(log.Contains(VorPelloqRest::kFailureLog, engine::LogLevel::Warning));
        // The list is not cleared between passes, so it must stay empty over all the faults.
        EXPECT_TRUE(m_Replies.empty());
    }
}

TEST_F(ServerClient, HandlerFailureAndMissingSettingsEndOnTheFailurePath) {
    // A handler that throws counts as a failed call. The exception must not leave the frame loop,
    // and the overlay must still be hidden.
    m_Client->AddOnPelloqResponse(&m_Hidden, [](int, const std::string&) { throw std::runtime_error("unreadable"); });
    m_Client->post(3, "confirmCoupon", R"({"coupon":"X"})");
    Settle();
    EXPECT_EQ(m_Hidden, 1);
    // Removed so that the second half fails only because of the setting.
    m_Client->RemoveOnPelloqResponse(&m_Hidden);

    engine::Settings::Set("server.pass_phrase", "");
    m_Client->post(3, "confirmCoupon", R"({"coupon":"X"})");
    // Still 1 from the first call: even a failure known at once is not reported inside post. It
    // becomes 2 after the frames below.
    EXPECT_EQ(m_Hidden, 1) << "reported on a later frame, like any failure";
    Settle();
    EXPECT_EQ(m_Hidden, 2);
    EXPECT_EQ(m_Server.RequestCount(), 1u) << "nothing is sent without a pass phrase";
}

TEST_F(ServerClient, NoHandlerNoReport) {
    // Takes away the fixture's own subscription, the only one there is.
    m_Client->RemoveOnPelloqResponse(this);
    EXPECT_EQ(m_Client->OnPelloqResponseCount(), 0u);
    // This reply would end on the failure path if it were read, so the zero below shows that it
    // was not.
    m_Server.SetFault(nettest::Fault::NotBase64);
    m_Client->post(1, "sendMail", "{}");
    Settle();
    EXPECT_EQ(m_Hidden, 0) << "with nobody waiting the reply is not read";
    EXPECT_EQ(m_Server.RequestCount(), 1u);
}

// Changes the subscriber list and starts a call while a reply is being handed out, so the client
// must allow both during its own delivery.
TEST_F(ServerClient, HandlersMayPostAgainAndUnsubscribe) {
    // Like the mail list: a reply's handler posts the next call and drops its own subscription.
    m_Client->AddOnPelloqResponse(&m_Server, [this](int id, const std::string&) {
        // The handler removes the subscription it is running under, so the client must not depend
        // on the stored entry staying in place during the call.
        m_Client->RemoveOnPelloqResponse(&m_Server);
        if (id == 0) m_Client->post(2, "deleteMail", R"({"mailId":"m1"})");
    });
    m_Client->post(0, "getMailList", "{}");
    // One wait covers both calls, since the second is posted from the first one's handler.
    Settle();
    ASSERT_EQ(m_Replies.size(), 2u);
    EXPECT_EQ(m_Replies[0].id, 0);
    EXPECT_EQ(m_Replies[1].id, 2);
    // Only the fixture's own subscription is left.
    EXPECT_EQ(m_Client->OnPelloqResponseCount(), 1u);
    auto requests = m_Server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].form.at("function"), "deleteMail");
}

TEST_F(ServerClient, SubscriptionsAreCountedPerSubscriber) {
    // Only the address matters; the value is never read.
    int key = 0;
    auto handler = [](int, const std::string&) {};
    m_Client->AddOnPelloqResponse(&key, handler);
    m_Client->AddOnPelloqResponse(&key, handler);
    // One from the fixture and two under the same key. A repeated key is not merged, and each
    // removal below takes away just one.
    EXPECT_EQ(m_Client->OnPelloqResponseCount(), 3u);
    m_Client->RemoveOnPelloqResponse(&key);
    EXPECT_EQ(m_Client->OnPelloqResponseCount(), 2u);
    m_Client->RemoveOnPelloqResponse(&key);
    m_Client->RemoveOnPelloqResponse(&key);  // none left: nothing happens
    EXPECT_EQ(m_Client->OnPelloqResponseCount(), 1u);
}

// Checks the mark on the object and then loads a real scene, to show that the same client is still
// there afterwards.
TEST_F(ServerClient, TheClientLivesAcrossSceneLoads) {
    EXPECT_EQ(m_Client->gameObject()->name(), "VorPelloqRest");
    EXPECT_TRUE(m_Client->gameObject()->keptAcrossLoads());
    EXPECT_EQ(VorPelloqRest::Instance(), m_Client);
    engine::SceneManager::RegisterScene("Empty", [] {});
    engine::SceneManager::LoadSceneNow("Empty");
    EXPECT_EQ(VorPelloqRest::Instance(), m_Client);
}

// Covers a call that works and one that fails, since the failure path writes log lines of its own.
TEST_F(ServerClient, NothingSecretReachesTheLog) {
    engine::Log::Capture log;
    const std::string json = R"({"uid":"secret-device-id","data":"whole save"})";
    m_Client->post(4, "userDataBackup", json);
    Settle();
    m_Server.SetFault(nettest::Fault::BadTag);
    m_Client->post(4, "userDataBackup", json);
    Settle();
    // Both calls must really have reached the server, or the search below would prove little.
    ASSERT_EQ(m_Server.RequestCount(), 2u);
    const std::string payload = m_Server.Requests()[0].form.at("data");
    for (const engine::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.text.find(kPass), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("secret-device-id"), std::string::npos) << line.text;
        // The first 16 characters are enough to catch a sealed payload that was logged in
        // shortened form.
        EXPECT_EQ(line.text.find(payload.substr(0, 16)), std::string::npos) << line.text;
    }
}
