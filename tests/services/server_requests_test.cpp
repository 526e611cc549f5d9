// The server requests against the loopback TLS server: the records posted, the mailbox and
// the coupon applied to the game, backup then restore on a fresh device, and every bad or
// repeated reply ending with the save as it was.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <memory>
#include <set>
#include <string>

#include "net/NetFrames.h"
#include "net/TlsTestServer.h"
#include "platform/core/Log.h"
#include "platform/crypto/Crypto.h"
#include "services/Encrypt.h"
#include "services/NetWorkManager.h"
#include "services/Native_Brige.h"
#include "services/ServerRequests.h"
#include "services/VorPelloqRest.h"
#include "services_scene.h"
#include "shell/stage/Loading.h"
#include "shell/stage/Popup_Manager.h"
#include "storage/SecurityPlayerPrefs.h"

namespace {

// The same phrase goes to the server's constructor below and to the client's settings in
// NewDevice. Both ends must hold it, because a payload sealed under another phrase fails its tag
// check and no reply could be read.
const std::string kPass = "t3st-Pass!";
using Replies = std::map<std::string, std::string>;  // server function -> plain JSON reply

// A test fills the reply table, calls a request, lets Settle run it to its end, and then compares
// the save, the notices and what the server recorded. Nothing in between is mocked: the request
// goes through the real client code and over TLS to the loopback server.
class ServerRequestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start());
        // The table is looked up when a request arrives, so a test may assign new replies between
        // two calls without installing the responder again. A function with no entry is answered
        // with an empty object.
        server.SetResponder([this](const nettest::ReceivedRequest& r) {
            const auto it = replies.find(r.form.at("function"));
            return it != replies.end() ? it->second : std::string("{}");
        });
        NewDevice();
    }

    // A fresh device: its own user folder, player save and scene, talking to the same server.
    void NewDevice() {
        // The old scene has to go before the new one is built. Its destructor resets the settings,
        // and a plain assignment would run that destructor after the new scene had already set its
        // cloud folder.
        scene.reset();
        scene = std::make_unique<servicetest::ServiceScene>();
        // These settings are written again for each device, since the reset in the old scene's
        // destructor dropped the earlier ones.
        engine::Settings::Set("server.url", server.url());
        engine::Settings::Set("server.ca_file", server.caFile());
        engine::Settings::Set("server.pass_phrase", kPass);
        engine::Settings::Set("server.timeout_ms", "3000");
        engine::Settings::Set("server.backup_key", "1234567890123456");
        engine::Settings::Set("server.backup_iv", "6543210987654321");
        // Read again after the scene change, because the pointer from before belonged to the scene
        // just destroyed.
        manager = NetWorkManager::instance;
        ASSERT_NE(manager, nullptr);
    }

    // Waits in real time, as the replies come over a real connection, until the count of pending
    // calls is zero. The two extra frames let work that a reply left for the next frame happen
    // before the test looks. If nothing was sent the wait ends at once, so this also serves
    // requests that are refused locally.
    void Settle() {
        ASSERT_TRUE(nettest::StepUntilReal(scene->backend, [] { return VorPelloqRest::Instance()->pendingCalls() == 0; }));
        scene->backend.Step(2);
    }
    std::vector<std::string> Functions() const {
        std::vector<std::string> out;
        for (const auto& r : server.Requests()) out.push_back(r.form.at("function"));
        return out;
    }

    // Declared before the scene, so it is destroyed after it: the client side is torn down while
    // its server still exists.
    nettest::TlsTestServer server{kPass};
    std::unique_ptr<servicetest::ServiceScene> scene;
    NetWorkManager* manager = nullptr;
    Replies replies;
};

// The amounts are JSON strings, the form the mailbox reads; the next test shows that a bare number
// is refused.
const std::string kTwoMails =
    R"({"result":[{"mailId":"m1","message":"hi","sender":"gm","confirmation":null,"item":"100"},)"
    R"({"mailId":"m2","message":"","sender":"gm","confirmation":null,"item":"50"}]})";

}  // namespace

TEST_F(ServerRequestsTest, TheMailboxAddsEachMailsGoldAndDeletesItOnce) {
    scene->save().MyGold = 20;
    // The list brings 100 and 50, so 20 gold becomes 170, and one delete follows for each mail:
    // three requests in all.
    replies = {{"getMailList", kTwoMails}, {"deleteMail", R"({"success":true})"}};
    ASSERT_TRUE(ServerRequests::FetchMail());
    Settle();

    EXPECT_EQ(scene->save().MyGold, 170);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", -1), 170);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].json, R"({"userId":")" + Native_Brige::GetUUID() + R"(","listCount":10,"page":1})");
    // The deletes run side by side: the server may see them in either order.
    std::set<std::string> deleted{requests[1].json, requests[2].json};
    // With the request count fixed at three, a set holding both ids also proves that neither mail
    // was deleted twice, which would leave one element.
    EXPECT_EQ(deleted, (std::set<std::string>{R"({"mailId":"m1"})", R"({"mailId":"m2"})"}));

    // The same reply delivered again is not applied again.
    engine::Log::Capture log;
    // Hands the reply straight to the manager without a request. Applying it again would make 320
    // gold and send two more deletes.
    manager->Ack_Result(0, kTwoMails);
    Settle();
    EXPECT_EQ(scene->save().MyGold, 170);
    EXPECT_EQ(server.RequestCount(), 3u);
    EXPECT_TRUE(log.Contains("a reply no request waits for", engine::LogLevel::Warning));
}

TEST_F(ServerRequestsTest, UnreadableMailListsAreRefusedWholeAndGoldIsBounded) {
    // Each entry breaks one rule: a negative amount, a word for an amount, a number beyond 64
    // bits, a missing mail id, an object where the list belongs, an amount that is not a string,
    // and text that is not JSON. The first two put a good mail ahead of the bad one, so a list
    // applied mail by mail would show up as 120 gold.
    const std::string bad[] = {
        R"({"result":[{"mailId":"m1","item":"100"},{"mailId":"m2","item":"-5"}]})",
        R"({"result":[{"mailId":"m1","item":"100"},{"mailId":"m2","item":"lots"}]})",
        R"({"result":[{"mailId":"m1","item":"99999999999999999999999"}]})",
        R"({"result":[{"item":"100"}]})",
        R"({"result":{"mailId":"m1","item":"100"}})",
        R"({"result":[{"mailId":"m1","item":100}]})",
        R"(not json)",
    };
    scene->save().MyGold = 20;
    for (const std::string& reply : bad) {
        SCOPED_TRACE(reply);
        replies = {{"getMailList", reply}};
        // A new capture for each reply, so a warning logged for an earlier one cannot satisfy the
        // check for this one.
        engine::Log::Capture log;
        ServerRequests::FetchMail();
        Settle();
        EXPECT_EQ(scene->save().MyGold, 20);
        EXPECT_TRUE(log.Contains(VorPelloqRest::kFailureLog, engine::LogLevel::Warning));
    }
    // The expected list is the one name repeated seven times, once per bad reply; a single
    // deleteMail would make the lists differ.
    EXPECT_EQ(Functions(), std::vector<std::string>(std::size(bad), "getMailList")) << "no mail was deleted";

    // Gold that would overflow stops at the largest count a save holds.
    replies = {{"getMailList", R"({"result":[{"mailId":"a","item":"2147483647"},{"mailId":"b","item":"2147483647"}]})"},
               {"deleteMail", R"({"success":true})"}};
    // The first mail alone would take 20 gold past 2147483647, so the sum stops there and the
    // second mail must not wrap it round to a negative number.
    ServerRequests::FetchMail();
    Settle();
    EXPECT_EQ(scene->save().MyGold, std::numeric_limits<std::int32_t>::max());
}

TEST_F(ServerRequestsTest, ACouponGrantsOnceThroughTheOptionsPopupOrShowsItsRefusal) {
    std::vector<std::string> refusals;
    ServerRequests::ShowCouponRefusal = [&](const std::string& text) { refusals.push_back(text); };
    Popup_Manager* popups = Popup_Manager::INSTANCE();
    // Popup_Push opens whichever popup popup_index names, so the index is set first. The 30 frames
    // let the opening finish, after which IsShown holds.
    popups->popup_index = NetWorkManager::OptionPopup;
    popups->Popup_Push();
    scene->backend.Step(30);
    ASSERT_TRUE(popups->IsShown(NetWorkManager::OptionPopup));
    const int gold = scene->save().MyGold;

    // The refusal carries an item of 500 on purpose. The gold checks further down count from the
    // amount before it, so paying out a refused coupon would be noticed.
    replies = {{"confirmCoupon", R"({"success":false,"detail":2,"item":"500"})"}};
    // A coupon of blanks is turned down before anything is sent, which is why the first request on
    // record below is the one for SWEET-300. That one is sent with its outer spaces trimmed.
    EXPECT_FALSE(ServerRequests::Coupon("  "));
    ASSERT_TRUE(ServerRequests::Coupon(" SWEET-300 "));
    Settle();
    EXPECT_EQ(refusals, std::vector<std::string>{servicetest::ServiceScene::Text(NetWorkManager::CouponExpiredText)});
    EXPECT_EQ(server.Requests().at(0).json, R"({"coupon":"SWEET-300","userId":")" + Native_Brige::GetUUID() + "\"}");
    EXPECT_TRUE(popups->IsShown(NetWorkManager::OptionPopup));

    const std::string granted = R"({"success":true,"detail":0,"item":"300"})";
    replies = {{"confirmCoupon", granted}};
    ServerRequests::Coupon("SWEET-300");
    Settle();
    // The grant waits for the popup to finish closing, so these frames are needed before the gold
    // is read.
    scene->backend.Step(60);
    EXPECT_FALSE(popups->IsOpen(NetWorkManager::OptionPopup)) << "the options popup closes";
    EXPECT_EQ(scene->save().MyGold, gold + 300) << "its gold reaches the map when it has closed";
    EXPECT_FALSE(scene->game->m_coupongoldechk);

    manager->Ack_Result(3, granted);  // delivered twice
    scene->backend.Step(60);
    EXPECT_EQ(scene->save().MyGold, gold + 300);
    EXPECT_FALSE(scene->game->m_coupongoldechk);

    // A negative grant is no grant.
    replies = {{"confirmCoupon", R"({"success":true,"detail":0,"item":"-300"})"}};
    // Applying -300 would bring the gold back to its starting amount, so the comparison with gold
    // + 300 tells the two apart.
    ServerRequests::Coupon("SWEET-300");
    Settle();
    EXPECT_FALSE(scene->game->m_coupongoldechk);
    EXPECT_EQ(scene->save().MyGold, gold + 300);
}

TEST_F(ServerRequestsTest, BackupThenRestoreOnAFreshDeviceGivesTheSameSave) {
    std::string stored;
    // Replaces the table of the fixture with a server that remembers: a backup fills the stored
    // text, and a restore returns it as the detail, or reports failure while nothing is stored.
    server.SetResponder([&](const nettest::ReceivedRequest& r) {
        const auto request = nlohmann::json::parse(r.json);
        if (r.form.at("function") == "userDataBackup") {
            stored = request.at("data").get<std::string>();
            return std::string(R"({"success":true,"info":0,"detail":""})");
        }
        return nlohmann::json{{"success", !stored.empty()}, {"info", 0}, {"detail", stored}}.dump();
    });
    GameData& save = scene->save();
    save.MyGold = 4321;
    save.MyStar = 17;
    save.CurrentStage = 9;
    save.AdsFreeChk = true;
    const std::string oldDevice = Native_Brige::GetUUID();
    // Taken before the backup, this text is the reference for both the opened blob and the
    // restored save.
    const std::string whole = save.ToSaveJson();

    engine::Log::Capture log;
    ASSERT_TRUE(ServerRequests::Backup());
    Settle();
    EXPECT_EQ(scene->TakeNotices(), std::vector<std::string>{servicetest::ServiceScene::Text(NetWorkManager::SavedText)});
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(Encrypt::OpenBackupBlob(stored), whole) << "the blob is the whole-save JSON";

    NewDevice();
    // These two checks make the later equalities mean something: the new device starts with
    // another id and another save, so a match can only come from the restore.
    ASSERT_NE(Native_Brige::GetUUID(), oldDevice);
    ASSERT_NE(scene->save().ToSaveJson(), whole);
    ASSERT_TRUE(ServerRequests::Restore(oldDevice));
    Settle();
    EXPECT_EQ(scene->save().ToSaveJson(), whole);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", -1), 4321) << "stored whole";
    EXPECT_EQ(Native_Brige::GetUUID(), oldDevice) << "the restored device id is adopted";
    EXPECT_EQ(scene->TakeNotices(), std::vector<std::string>{servicetest::ServiceScene::Text(NetWorkManager::LoadedText)});
    EXPECT_FALSE(Loading::Instance->m_isShow);

    // The capture has covered the backup and the restore. No line may hold the start of the blob,
    // a field name of the save or its gold amount; the first 24 characters are enough to catch a
    // blob that was logged cut short.
    for (const engine::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.text.find(stored.substr(0, 24)), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("BestStartData"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("4321"), std::string::npos) << line.text;
    }
}

TEST_F(ServerRequestsTest, ARestoreThatFailsKeepsTheSaveAndTheDeviceId) {
    // Makes a well-formed blob under a second key, then puts the usual key back at once, because
    // the cases below seal their own blob under the usual one.
    const std::string otherKey = [] {
        engine::Settings::Set("server.backup_key", "0000000000000000");
        std::string blob = Encrypt::BackupBlob(R"({"MyGold":5})");
        engine::Settings::Set("server.backup_key", "1234567890123456");
        return blob;
    }();
    // The first six cases arrive intact and fail on their content. The others set a fault, so the
    // reply fails on its way and its text does not matter.
    struct Case {
        const char* what;
        std::string reply;
        nettest::Fault fault = nettest::Fault::None;
    };
    const Case cases[] = {
        {"refused", R"({"success":false,"info":3,"detail":null})"},
        {"no backup", R"({"success":true,"info":0})"},
        {"not Base64", R"({"success":true,"info":0,"detail":"%%%"})"},
        {"another key", nlohmann::json{{"success", true}, {"detail", otherKey}}.dump()},
        {"not a save", nlohmann::json{{"success", true}, {"detail", Encrypt::BackupBlob("[1,2,3]")}}.dump()},
        {"wrong shape", R"({"success":"yes","detail":""})"},
        {"status 500", "{}", nettest::Fault::Status500},
        {"empty body", "{}", nettest::Fault::EmptyBody},
        {"not a payload", "{}", nettest::Fault::NotBase64},
        {"bad tag", "{}", nettest::Fault::BadTag},
        {"stalled", "{}", nettest::Fault::Stall},
        {"untrusted certificate", "{}", nettest::Fault::Untrusted},
    };
    engine::Settings::Set("server.timeout_ms", "500");  // for the stall
    scene->save().MyGold = 77;
    const std::string before = scene->save().ToSaveJson();
    const std::string device = Native_Brige::GetUUID();
    const std::string failed = servicetest::ServiceScene::Text(NetWorkManager::LoadFailedText, NetWorkManager::RestoreFailCode);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        replies = {{"userDataRestore", c.reply}};
        // Set for every case, None included, so that no fault carries over from the case before.
        server.SetFault(c.fault);
        ServerRequests::Restore("someone-else");
        Settle();
        EXPECT_EQ(scene->save().ToSaveJson(), before);
        EXPECT_EQ(Native_Brige::GetUUID(), device) << "the id alone is no proof";
        // Exactly one notice per failure. Reading it also closes it, which the next case needs,
        // since the stack ignores a popup pushed while it is open.
        EXPECT_EQ(scene->TakeNotices(), std::vector<std::string>{failed});
        EXPECT_FALSE(Loading::Instance->m_isShow);
    }

    // A second restore while one waits is not sent: each reply answers its own request.
    server.SetFault(nettest::Fault::None);
    const std::size_t sent = server.RequestCount();
    ServerRequests::Restore("first");
    // Issued while the first is unanswered, so one request reaches the server, and it is the one
    // naming "first".
    ServerRequests::Restore("second");
    Settle();
    EXPECT_EQ(server.RequestCount(), sent + 1);
    EXPECT_EQ(server.Requests().back().json, R"({"uid":"first"})");
}

TEST_F(ServerRequestsTest, ABackupEndsWithANoticeUnlessAPurchasePopupIsUp) {
    replies = {{"userDataBackup", R"({"success":false,"info":1,"detail":"full"})"}};
    const std::string failed = servicetest::ServiceScene::Text(NetWorkManager::SaveFailedText, NetWorkManager::BackupFailCode);
    ServerRequests::Backup();
    Settle();
    EXPECT_EQ(scene->TakeNotices(), std::vector<std::string>{failed});

    replies = {{"userDataBackup", R"({"success":true,"info":0,"detail":""})"}};
    // Set without pushing anything: the last index alone is what holds back the success notice,
    // while the loading cover must still go away.
    Popup_Manager::INSTANCE()->popup_index = 2;  // the shop was the popup last pushed
    ServerRequests::Backup();
    Settle();
    EXPECT_TRUE(scene->TakeNotices().empty());
    EXPECT_FALSE(Loading::Instance->m_isShow);

    // Without the backup key nothing is sent, and the player is told.
    engine::Settings::Set("server.backup_key", "");
    // The count is taken here because the two backups above did reach the server. The notice is
    // the same as for a refusal by the server.
    const std::size_t sent = server.RequestCount();
    ServerRequests::Backup();
    Settle();
    EXPECT_EQ(server.RequestCount(), sent);
    EXPECT_EQ(scene->TakeNotices(), std::vector<std::string>{failed});
}

TEST(BackupBlob, AesCbcWithPkcs7AndTheKeyOfTheSettings) {
    engine::Settings::Set("server.backup_key", "1234567890123456");
    engine::Settings::Set("server.backup_iv", "1234567890123456");
    const std::string sixteen = "0123456789abcdef";
    auto cipher = Encrypt::EncryptByteArray(engine::crypto::AsBytes(sixteen));
    ASSERT_TRUE(cipher);
    // PKCS#7 adds between 1 and 16 bytes, so a text that already fills its block gains a whole
    // one: 16 + 16 = 32.
    EXPECT_EQ(cipher->size(), 32u) << "a full padding block";
    auto plain = Encrypt::DecryptByteArray(*cipher);
    ASSERT_TRUE(plain);
    EXPECT_EQ(engine::crypto::ToText(*plain), sixteen);
    // Empty input gives no result, instead of a cipher text made of padding alone.
    EXPECT_FALSE(Encrypt::EncryptByteArray({}));
    engine::Settings::Set("server.backup_iv", "short");
    EXPECT_FALSE(Encrypt::EncryptByteArray(engine::crypto::AsBytes(sixteen)));
    // There is no scene here whose destructor would reset the settings, so the short vector has to
    // be cleared by hand before other tests run.
    engine::Settings::Reset();
}
