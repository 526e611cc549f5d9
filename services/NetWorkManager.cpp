/*
 * Turns each game request into a JSON text posted under its Req_Type number, and turns the reply
 * with that number into changes to the save, the popups and the notices. Post is the one way out:
 * it subscribes to the client if needed, raises the type's count in m_Pending and sends. Replies
 * come in through Ack_Result, which takes one off the count and hands the text to Apply; failed
 * calls come in through OnFailure, which takes one off too. The readers throw BadReply on input
 * they refuse and Ack_Result catches it, so Apply's branches check a reply before they change the
 * save.
 */
#include "services/NetWorkManager.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "meta/StageItemManager.h"
#include "meta/UI_WorldMap.h"
#include "platform/core/JsonText.h"
#include "platform/core/Log.h"
#include "services/AdManager.h"
#include "services/Encrypt.h"
#include "services/Native_Brige.h"
#include "services/ServerRequests.h"
#include "services/ServiceNotice.h"
#include "services/VorPelloqRest.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/PopupClose.h"
#include "shell/stage/Popup_Manager.h"
#include "storage/GameData.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/TableDataManager.h"

using nlohmann::json;

namespace {

// A reply that cannot be read or applied; ends the call on the failure path.
struct BadReply : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One JSON value; the zero characters of the payload's padding (and blanks) after it are
// ignored, anything else is not.
json ReadReply(const std::string& text) {
    // The length is given because the list starts with a zero character; built from the bare
    // literal, the view would end there and be empty. A reply of "{}" followed by three zero
    // characters is cut from 5 characters to 2.
    constexpr std::string_view kTrailing("\0 \t\r\n", 5);
    std::size_t end = text.size();
    while (end > 0 && kTrailing.find(text[end - 1]) != std::string_view::npos) --end;
    const std::string_view body(text.data(), end);
    // Nesting is checked first, so a text nested too deep never reaches the parser. With its last
    // argument false, parse returns a discarded value for bad JSON instead of throwing, and
    // is_object then refuses it.
    if (!engine::JsonNestingFault(body).empty()) throw BadReply("a reply nested too deep");
    json j = json::parse(body.begin(), body.end(), nullptr, false);
    if (!j.is_object()) throw BadReply("a reply that is not a JSON object");
    return j;
}

// Members by name: missing gives the default, a member of another type fails the reply.
bool Bool(const json& j, const char* name) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return false;
    if (!it->is_boolean()) throw BadReply(std::string("reply member ") + name + " is not true or false");
    return it->get<bool>();
}

// Missing or null gives nullopt, which a caller can tell from an empty text.
std::optional<std::string> String(const json& j, const char* name) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) throw BadReply(std::string("reply member ") + name + " is not a text");
    return it->get<std::string>();
}

// Missing or null gives 0, which in a coupon reply is the granted case; Gold still refuses that
// reply if its item is missing as well. A 2 is read, while 2.0 and "2" are refused.
std::int64_t Int(const json& j, const char* name) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return 0;
    if (!it->is_number_integer()) throw BadReply(std::string("reply member ") + name + " is not a whole number");
    return it->get<std::int64_t>();
}

// A gold amount written as decimal text: digits only, 0 or more, within 64 bits.
std::int64_t Gold(const std::optional<std::string>& text, const char* what) {
    // Starting from -1 lets the one test below refuse missing, empty, malformed and negative text
    // alike. "250" gives 250; "12a" stops before the a and goes back to -1; "-5" parses but is
    // below 0; a number too big for 64 bits reports an error.
    std::int64_t value = -1;
    if (text && !text->empty()) {
        auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
        if (error != std::errc() || end != text->data() + text->size()) value = -1;
    }
    if (value < 0) throw BadReply(std::string(what) + " is not a gold amount of 0 or more");
    return value;
}

// Limits the upper end only, so it relies on Gold having refused negative amounts: 3000000000
// becomes 2147483647.
std::int32_t ClampToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::min<std::int64_t>(value, std::numeric_limits<std::int32_t>::max()));
}

// Compact JSON; text that is not UTF-8 (a typed code) is written with replacement characters.
template <class J>
std::string Dump(const J& record) {
    // The default error handler of dump throws on text that is not UTF-8, which would end the
    // request before it is posted.
    return record.dump(-1, ' ', false, json::error_handler_t::replace);
}

GameData* Save() {
    GameRoot* root = GameRoot::Instance;
    return root != nullptr ? &root->m_GameData : nullptr;
}

}  // namespace

void NetWorkManager::Awake() { instance = this; }

// The handlers given to the client hold this, so they have to be removed before the object goes.
// The comparison leaves instance alone when it already names another manager.
void NetWorkManager::OnDestroy() {
    Unsubscribe();
    if (instance == this) instance = nullptr;
}

// Runs at every Post and does nothing while the client is still the one in m_Client. If the client
// has changed, the handlers are taken off the old one first, so a reply is not handled twice.
void NetWorkManager::Subscribe() {
    VorPelloqRest* client = VorPelloqRest::Instance();
    if (m_Client.get() == client) return;
    Unsubscribe();
    client->AddOnPelloqResponse(this, [this](int id, const std::string& resJson) { Ack_Result(id, resJson); });
    client->SetOnPelloqFailure(this, [this](int id) { OnFailure(id); });
    m_Client = client;
}

void NetWorkManager::Unsubscribe() {
    if (VorPelloqRest* client = m_Client.get()) {
        client->RemoveOnPelloqResponse(this);
        client->RemoveOnPelloqFailure(this);
    }
    m_Client = nullptr;
}

// The handlers and the count must be in place before the client gets the call: Ack_Result drops a
// reply whose count is 0.
void NetWorkManager::Post(Req_Type type, const char* function, const std::string& jsonText) {
    Subscribe();
    ++m_Pending[static_cast<std::size_t>(type)];
    VorPelloqRest::Instance()->post(static_cast<int>(type), function, jsonText);
}

void NetWorkManager::requestGetMailList() {
    nlohmann::ordered_json record{{"userId", Native_Brige::GetUUID()}, {"listCount", MailListCount}, {"page", 1}};
    Post(Req_Type::getMailList, "getMailList", Dump(record));
}

void NetWorkManager::requestSendMail() {
    // The item travels as text inside the record: item.dump() stores a string holding the small
    // JSON object, not the object itself.
    nlohmann::ordered_json item{{"type", 3}, {"grade", 0}, {"value", 100000}};
    nlohmann::ordered_json record{{"senderName", "user2"},
                                  {"reciverId", "user1"},
                                  {"message", "send mail test!!!!"},
                                  {"confirmation", nullptr},
                                  {"item", item.dump()}};
    Post(Req_Type::sendMailList, "sendMail", Dump(record));
}

void NetWorkManager::requestDeleteMail(const std::string& delmailid) {
    nlohmann::ordered_json record{{"mailId", delmailid}};
    Post(Req_Type::delMail, "deleteMail", Dump(record));
}

void NetWorkManager::Req_confirmCoupon(const std::string& coupon) {
    nlohmann::ordered_json record{{"coupon", coupon}, {"userId", Native_Brige::GetUUID()}};
    Post(Req_Type::confirmCoupon, "confirmCoupon", Dump(record));
}

void NetWorkManager::Req_userDataBackup(const std::string& data) {
    // Empty data and a save that could not be sealed both end as an empty blob, so one refusal
    // covers them. No reply will follow, so the overlay raised by ServerRequests::Backup has to be
    // hidden here.
    const std::string blob = data.empty() ? std::string() : Encrypt::BackupBlob(data);
    if (blob.empty()) {
        engine::Log::Error("server: the backup was refused (no save to send, or it could not be sealed); nothing was sent");
        ServiceNotice::SetLoading(false);
        ServiceNotice::Show(SaveFailedText, BackupFailCode);
        return;
    }
    // Backup and restore send the device id as "uid", the mail list and the coupon as "userId";
    // the names are not interchangeable.
    nlohmann::ordered_json record{{"uid", Native_Brige::GetUUID()}, {"data", blob}};
    Post(Req_Type::userDataBackup, "userDataBackup", Dump(record));
}

void NetWorkManager::Req_userDataRestore(const std::string& uuid) {
    // One restore at a time: the id adopted must be the one its own reply answers.
    if (pending(Req_Type::userDataRestore) > 0) {
        engine::Log::Warning("server: a restore is already under way; the new one was not sent");
        return;
    }
    // There is one slot for the id, written only after the pending check. If a request for B could
    // overwrite A here, A's reply would make the device adopt B.
    _uuid = uuid;
    nlohmann::ordered_json record{{"uid", uuid}};
    Post(Req_Type::userDataRestore, "userDataRestore", Dump(record));
}

void NetWorkManager::GameQuit() { Native_Brige::Application_Quit(); }

void NetWorkManager::Ack_Result(int id, const std::string& resJson) {
    // The range test must come first, since the id is used as an index right after it. With one
    // backup waiting, its reply takes the count from 1 to 0 and a second delivery finds 0 and is
    // dropped.
    if (id < 0 || id >= ReqCount || m_Pending[static_cast<std::size_t>(id)] == 0) {
        engine::Log::Warning("server: a reply no request waits for was dropped (call " + std::to_string(id) + ")");
        return;
    }
    // Counted off before Apply, so a reply that throws is still used up and its type does not stay
    // pending; a restore stuck at 1 would block every later one.
    --m_Pending[static_cast<std::size_t>(id)];
    try {
        Apply(id, resJson);
    } catch (const std::exception& e) {
        // A reply that does not read ends like a failed call: nothing of it was applied.
        ServiceNotice::SetLoading(false);
        engine::Log::Warning(VorPelloqRest::kFailureLog);
        engine::Log::Info(std::string("server call failed: ") + e.what());
        if (id == static_cast<int>(Req_Type::userDataBackup)) ServiceNotice::Show(SaveFailedText, BackupFailCode);
        if (id == static_cast<int>(Req_Type::userDataRestore)) ServiceNotice::Show(LoadFailedText, RestoreFailCode);
    }
}

// Lowering the count also makes a late reply to the failed call be dropped. The overlay is not
// touched here: hiding it is left to the hook PlatformServices gives the client.
void NetWorkManager::OnFailure(int id) {
    if (id < 0 || id >= ReqCount || m_Pending[static_cast<std::size_t>(id)] == 0) return;
    --m_Pending[static_cast<std::size_t>(id)];
    if (id == static_cast<int>(Req_Type::userDataBackup)) ServiceNotice::Show(SaveFailedText, BackupFailCode);
    if (id == static_cast<int>(Req_Type::userDataRestore)) ServiceNotice::Show(LoadFailedText, RestoreFailCode);
}

// Ack_Result has already checked the id, so the cast gives a named Req_Type. Exceptions are left
// to pass up to it.
void NetWorkManager::Apply(int id, const std::string& resJson) {
    const json reply = ReadReply(resJson);
    switch (static_cast<Req_Type>(id)) {
        case Req_Type::getMailList: {
            // Every mail is read before any is applied: one bad mail refuses the whole list.
            struct Mail {
                std::string id;
                std::int64_t gold;
            };
            std::vector<Mail> mails;
            if (auto it = reply.find("result"); it != reply.end() && !it->is_null()) {
                if (!it->is_array()) throw BadReply("the mail list is not a list");
                for (const json& mail : *it) {
                    if (!mail.is_object()) throw BadReply("a mail that is not a record");
                    std::optional<std::string> mailId = String(mail, "mailId");
                    if (!mailId || mailId->empty()) throw BadReply("a mail without an id");
                    mails.push_back({*mailId, Gold(String(mail, "item"), "a mail's item")});
                }
            }
            GameData* save = Save();
            // Each mail posts a delete of its own, so three mails raise the delMail count by
            // three. Gold is added and stored mail by mail: with 1200 in the save, an item of
            // "500" leaves 1700.
            for (const Mail& mail : mails) {
                requestDeleteMail(mail.id);
                if (save == nullptr) continue;
                save->MyGold = GameData::AddClamped(save->MyGold, mail.gold, "MyGold");
                SecurityPlayerPrefs::SetInt("MyGold", save->MyGold);
            }
            break;
        }
        // Nothing follows from the answer; reading it only makes a success member of the wrong
        // type count as a bad reply.
        case Req_Type::sendMailList:
        case Req_Type::delMail:
            (void)Bool(reply, "success");
            break;
        case Req_Type::confirmCoupon: {
            const std::int64_t detail = Int(reply, "detail");
            if (detail == 0) {
                const std::int32_t gold = ClampToInt32(Gold(String(reply, "item"), "the coupon's item"));
                // Both fields are set before the options popup is moved away, because the
                // follow-up registered in PlatformServices reads them when that popup closes.
                // MyGold is not changed here.
                if (GameRoot* root = GameRoot::Instance) {
                    root->m_coupongold = gold;
                    root->m_coupongoldechk = true;
                }
                Popup_Manager* popups = Popup_Manager::INSTANCE();
                if (popups->IsOpen(OptionPopup)) {
                    if (auto* pop = popups->Popup<Parent_Pop>(OptionPopup)) pop->MoveToBottom();
                }
            } else if (detail >= 1 && detail <= 3) {
                // The order of the table is the server's detail less 1: detail 1 gives text 183, 2
                // gives 189 and 3 gives 182. Any other non-zero detail is ignored.
                static constexpr int kTexts[] = {CouponUsedText, CouponExpiredText, CouponInvalidText};
                const std::string text = TableDataManager::Instance()->GetLocalizeText(kTexts[detail - 1]);
                if (ServerRequests::ShowCouponRefusal) {
                    ServerRequests::ShowCouponRefusal(text);
                } else {
                    engine::Log::Info("server: a coupon was refused (" + std::to_string(detail) + ")");
                }
            }
            break;
        }
        case Req_Type::userDataBackup: {
            // A missing success member reads as false and so shows the failure notice; info is
            // checked for its type and not used.
            ServiceNotice::SetLoading(false);
            const bool success = Bool(reply, "success");
            (void)Int(reply, "info");
            if (success) {
                ServiceNotice::ShowUnlessQuiet(SavedText);
            } else {
                ServiceNotice::ShowUnlessQuiet(SaveFailedText, BackupFailCode);
            }
            break;
        }
        case Req_Type::userDataRestore: {
            ServiceNotice::SetLoading(false);
            const bool success = Bool(reply, "success");
            // Here detail is a text, the sealed backup, whereas in a coupon reply the same name
            // holds a whole number.
            const std::optional<std::string> detail = String(reply, "detail");
            if (!success || !detail) {
                ServiceNotice::Show(LoadFailedText, RestoreFailCode);
                break;
            }
            // The backup is opened, read as a save and matched with a running game in turn, and
            // each step throws on failure. All of them stand before SetUUID, so a refused backup
            // changes neither the device id nor the save.
            std::optional<std::string> text = Encrypt::OpenBackupBlob(*detail);
            if (!text) throw BadReply("the backup does not open");
            std::optional<GameData> restored = GameData::FromSaveJson(*text);
            if (!restored) throw BadReply("the backup is not a save");
            GameRoot* root = GameRoot::Instance;
            if (root == nullptr) throw BadReply("no game to restore into");
            // The id is adopted only with a backup that opened and read as a save.
            if (!_uuid.empty()) Native_Brige::SetUUID(_uuid);
            // The new save is put in place and written before the banner, the stage items and the
            // map are dealt with, so whatever they read from it is the restored data.
            root->m_GameData = std::move(*restored);
            root->m_GameData.SaveData_PlayerPrefs(false);
            if (root->m_GameData.AdsFreeChk) AdManager::DestroyBanner();
            StageItemManager::Instance()->Init();
            if (UI_WorldMap* map = UI_WorldMap::Instance) map->MyDataSetting();
            ServiceNotice::Show(LoadedText);
            break;
        }
    }
}
