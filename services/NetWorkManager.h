// The game's server requests: the player's mailbox (each mail turned into gold), sending a
// mail, a coupon code, and the backup and restore of the whole save. Each request is a small
// JSON record posted through the server client (VorPelloqRest) with its call id; each reply
// is read and applied by Ack_Result on a later frame.
//
//   NetWorkManager::instance->Req_confirmCoupon(code);   // the options popup
//   NetWorkManager::instance->Req_userDataBackup(save.ToSaveJson());
//
// The manager holds one subscription to the client's event and counts the calls it waits
// for by call id: a reply no call of its id waits for (a second delivery, a reply after the
// call failed) is dropped, so every reply is applied once. Replies are outside input:
// - mail and coupon gold is a decimal count of 0 or more; added gold is clamped to what a
//   save can hold; a mail list with any unreadable mail is refused whole (nothing added,
//   nothing deleted);
// - a restore goes through the save's checked import (GameData::FromSaveJson), and the
//   device id asked for is adopted only once the backup that came with its own reply has
//   opened and read as a save; a reply that fails to open, read or apply leaves the save
//   as it was;
// - a call that fails (transport, a reply that does not read) hides the overlay, logs the
//   client's line and, for a backup or restore the player waits on, shows its failure
//   notice.
// Nothing of a request, a reply or the save is logged.
#pragma once
#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

class VorPelloqRest;

class NetWorkManager : public engine::Component {
public:
    enum class Req_Type { getMailList = 0, sendMailList = 1, delMail = 2, confirmCoupon = 3, userDataBackup = 4,
                          userDataRestore = 5 };
    static constexpr int ReqCount = 6;
    static constexpr int MailListCount = 10;
    // Texts of the replies (text table).
    static constexpr int CouponUsedText = 183, CouponExpiredText = 189, CouponInvalidText = 182;
    static constexpr int SavedText = 192, SaveFailedText = 193, LoadedText = 195, LoadFailedText = 196;
    static constexpr const char* BackupFailCode = "1013";
    static constexpr const char* RestoreFailCode = "1023";
    static constexpr int OptionPopup = 1;

    // Set in Awake, cleared in OnDestroy.
    static constexpr engine::InstanceRef<NetWorkManager> instance{};

    // The device id asked for by the last restore request.
    std::string _uuid;

    void requestGetMailList();
    // The test mail of the server's tools; nothing in the game calls it.
    void requestSendMail();
    void requestDeleteMail(const std::string& delmailid);
    void Req_confirmCoupon(const std::string& coupon);
    // data: the whole-save JSON; empty data, or a save that cannot be sealed, is refused
    // (nothing is sent; the failure notice shows).
    void Req_userDataBackup(const std::string& data);
    // One at a time: while a restore waits for its reply another is not sent.
    void Req_userDataRestore(const std::string& uuid);
    void GameQuit();

    // The handler of the client's event.
    void Ack_Result(int id, const std::string& resJson);

    // Calls of that id still waiting for their reply.
    int pending(Req_Type type) const { return m_Pending[static_cast<std::size_t>(type)]; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Post(Req_Type type, const char* function, const std::string& json);
    void Apply(int id, const std::string& json);
    void OnFailure(int id);
    void Subscribe();
    void Unsubscribe();

    std::array<int, ReqCount> m_Pending{};
    engine::Ref<VorPelloqRest> m_Client;  // the client subscribed to
};
