// The options popup's (and the other buttons') way to the game's server (NetWorkManager):
// the coupon, the mailbox, and the backup and restore of the whole save. Each returns false
// when nothing was sent (no manager in the scene, an empty code).
//
//   ServerRequests::ShowCouponRefusal = [label](const std::string& text) { label->SetText(text); };
//   ServerRequests::Coupon(typedCode);
//
// A granted coupon closes the options popup (popup 1) and its gold reaches the map's gold
// count-up when the popup has closed; a refused one (used 183, expired 189, invalid 182)
// hands its text to ShowCouponRefusal (the options popup's input label). Backup and restore
// show the busy overlay and end with a notice.
#pragma once
#include <functional>
#include <string>

class ServerRequests {
public:
    static bool Coupon(const std::string& code);
    // Shows a coupon refusal's text; set by the options popup (unset: only logged).
    static inline std::function<void(const std::string& text)> ShowCouponRefusal;

    // Fetches the mailbox; each mail's gold is added and the mail deleted on the server.
    static bool FetchMail();
    // Backs the whole save up under this device's id.
    static bool Backup();
    // Restores the backup of a device id (empty: this device's).
    static bool Restore(const std::string& uuid = "");

    static void ResetStatics();
};
