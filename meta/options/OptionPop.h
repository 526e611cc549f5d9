// The options popup (popup 1), opened from the world map's menu: the switches for sound
// effects, music and notifications (each takes effect and is stored at once), the language
// popup (32), the how-to-play pages (5), the support mail, cloud save and load through the
// game services, the coupon field, the privacy-policy and terms popups (41, 42), the social
// login and the maker's social pages. The popup stack runs Init when it has opened and
// again whenever it comes back on top, so a language chosen in popup 32 shows at once.
//
// Layout: data/UI/OptionPop.json (the paths Bind reads). Settings: "options.coupon_code"
// (two upper-case letters and four digits; its reward is 1000 gold, once per save),
// "links.support_mail", "links.social_page", "links.microblog_page".
//
// Decisions of this build:
// - The typed coupon is never logged (only that a code was tried and whether it matched).
//   The reward's OK action pays once: it checks the used flag again when it runs.
// - The device id is shown only after the player taps the user-id line; the support mail,
//   which carries it, opens only from the player's press of its button.
// - The switches show the pause popup's pictures (a speaker for the effect sounds, a note
//   for the music), so the two popups agree.
// - The privacy-policy entry opens popup 41 for every player (players the GDPR check
//   selects included: they are the ones it is for).
#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "shell/stage/BackClickPop.h"

namespace engine {
class GameObject;
class UIInput;
class UILabel;
class UISprite;
}  // namespace engine

class OptionPop : public BackClickPop {
public:
    static constexpr int Index = 1;
    static constexpr int LanguagePopup = 32;
    static constexpr int HowToPlayPopup = 5;
    static constexpr int PrivacyPopup = 41;
    static constexpr int TermsPopup = 42;
    static constexpr int CouponGold = 1000;
    static constexpr const char* CouponSetting = "options.coupon_code";

    engine::Ref<engine::UILabel> userID, title, nitification, howtoplay, support;
    engine::Ref<engine::UILabel> PrivacyPolicyLabel, TermsofServiceLabel;
    engine::Ref<engine::GameObject> chkeckon;
    engine::Ref<engine::UISprite> effect_off, bgsound_off;
    engine::Ref<engine::UIInput> couponInput;
    engine::Ref<engine::UILabel> lb_InputField, language_label, SaveText, LoadText, GetText, lb_fbLink;
    bool urlOpened = false;
    // The device id shows on the user-id line (after the player's tap).
    bool userIdShown = false;

    void Init() override;
    void optionchk();
    void fontchange();
    void EffectSoundSetting();
    void BGSoundSetting();
    void NotificationSetting();
    void LanguageClick();
    void displayhowtoplay();
    void Support();
    void Save();
    void Load();
    void CpApply();
    void PrivacyPolicy();
    void TermsofService();
    void FacebookLogin();
    void OpenFBSite();
    void OpenTWSite();
    void OpenUrl(const std::string& url);
    void OnFailure(const std::string& reason);
    void OpenDataPrivacyUrl() {}
    void UserIdClick();
    void BackButtonClick() override;

    // The support mail's address with its escaped subject and body.
    static std::string SupportMailUrl(const std::string& mailbox);
    // URL escaping with spaces as "%20".
    static std::string MyEscapeURL(const std::string& text);
    // The coupon code of the settings; empty (logged once, without the value) when it is not
    // two upper-case letters and four digits.
    static std::string CouponCode();

    static void RegisterTypes();

protected:
    // Joins the popup stack's refresh of popup 1 (it comes back on top: Init again).
    void Start() override;
    void OnApplicationFocus(bool focus) override;

private:
    void Bind();
    void Push(int index);
    void UserIdRefresh();
};
