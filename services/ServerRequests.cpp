/*
 * Gives the buttons plain static calls that find the scene's NetWorkManager, prepare the argument
 * and pass the request on. Results do not come back through the return value; they arrive later as
 * notices, gold or the ShowCouponRefusal callback.
 */
#include "services/ServerRequests.h"

#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"
#include "services/NetWorkManager.h"
#include "services/Native_Brige.h"
#include "services/ServiceNotice.h"
#include "shell/stage/GameRoot.h"

namespace {

const int kServerRequestsReset = engine::StaticResets::Register("ServerRequests", [] { ServerRequests::ResetStatics(); });

NetWorkManager* Manager() {
    NetWorkManager* manager = NetWorkManager::instance;
    if (manager == nullptr) engine::Log::Error("server: no server requests in the scene");
    return manager;
}

}  // namespace

void ServerRequests::ResetStatics() { ShowCouponRefusal = nullptr; }

// Blanks and line ends around the typed code are cut off: " AB12 " is sent as "AB12".
bool ServerRequests::Coupon(const std::string& code) {
    const auto first = code.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return false;
    const auto last = code.find_last_not_of(" \t\r\n");
    NetWorkManager* manager = Manager();
    if (manager == nullptr) return false;
    manager->Req_confirmCoupon(code.substr(first, last - first + 1));
    return true;
}

bool ServerRequests::FetchMail() {
    NetWorkManager* manager = Manager();
    if (manager == nullptr) return false;
    manager->requestGetMailList();
    return true;
}

bool ServerRequests::Backup() {
    NetWorkManager* manager = Manager();
    GameRoot* root = GameRoot::Instance;
    // Both checks come before the overlay is raised, so a false return never leaves it showing. It
    // is raised before the request because Req_userDataBackup may refuse at once and hide it
    // again.
    if (manager == nullptr || root == nullptr) return false;
    ServiceNotice::SetLoading(true, LoadingType::Circle);
    manager->Req_userDataBackup(root->m_GameData.ToSaveJson());
    return true;
}

bool ServerRequests::Restore(const std::string& uuid) {
    NetWorkManager* manager = Manager();
    if (manager == nullptr) return false;
    ServiceNotice::SetLoading(true, LoadingType::Circle);
    manager->Req_userDataRestore(uuid.empty() ? Native_Brige::GetUUID() : uuid);
    return true;
}
