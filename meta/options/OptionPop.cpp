/*
 * Drives the options popup: sound and notification switches, links to other popups, support mail,
 * cloud save, a coupon and the social login. The switches keep the running state, the player's
 * save and the stored preferences in step by writing each of them on a tap. Actions that need an
 * answer are handed over as callbacks to the notice popup, the reward popup or the login service,
 * so they run later and look up the state they need at that time. Init is also the refresh
 * callback, so it has to be repeatable.
 */
#include "meta/options/OptionPop.h"

#include <cctype>
#include <cstdio>

#include "meta/NoticePop.h"
#include "meta/WorldMapUI.h"
#include "meta/options/PopupParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/core/Settings.h"
#include "platform/device/Application.h"
#include "platform/device/DeviceInfo.h"
#include "platform/layout/UIComponents.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "services/FaceBook_Manager.h"
#include "services/CloudSave.h"
#include "services/Native_Brige.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/PopupClose.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/SoundManager.h"
#include "storage/SecurityPlayerPrefs.h"

using popupparts::Find;
using popupparts::FindObject;
using popupparts::Text;

namespace {

constexpr int kTitle = 19, kNotification = 20, kHowToPlay = 21, kSupport = 22, kLanguage = 184;
constexpr int kCouponHint = 181, kCouponWrong = 182, kCouponUsed = 183, kCouponDone = 131, kCouponTitle = 18;
constexpr int kPrivacy = 216, kTerms = 217, kSaveAsk = 191, kLoadAsk = 194;
constexpr int kUserIdHidden = 2300;  // "USER ID : tap to show"
constexpr const char* kCouponImage = "gold_01";
// The switches' pictures, the same as the pause popup's: a speaker for the effect sounds,
// a note for the music.
constexpr const char* kEffectOn = "icon_bgm";
constexpr const char* kEffectOff = "icon_bgm_off";
constexpr const char* kMusicOn = "icon_sound";
constexpr const char* kMusicOff = "icon_sound_off";
constexpr const char* kDashes = "-------------------------------------";  // 37

// Points into GameRoot and is null without one. Callers fetch it again in each action instead of
// keeping it, the delayed coupon payment included.
GameData* PlayerSave() { return GameRoot::Instance ? &GameRoot::Instance->m_GameData : nullptr; }

void SetLabel(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// For labels that carry their own text id in the layout: the id is applied again, so the text
// follows a language change.
void Refresh(const engine::Ref<engine::UILabel>& label) {
    if (label) label->ApplyTextId();
}

}  // namespace

void OptionPop::Bind() {
    // A found title marks the whole set of lookups as done.
    if (title) return;
    title = Find<engine::UILabel>(*this, "Frame/Title");
    userID = Find<engine::UILabel>(*this, "Frame/UserID");
    effect_off = Find<engine::UISprite>(*this, "Frame/Sound/Effect");
    bgsound_off = Find<engine::UISprite>(*this, "Frame/Sound/Music");
    chkeckon = FindObject(*this, "Frame/Sound/Notification/Check");
    nitification = Find<engine::UILabel>(*this, "Frame/Sound/Notification/Caption");
    language_label = Find<engine::UILabel>(*this, "Frame/Buttons/Language/Label");
    howtoplay = Find<engine::UILabel>(*this, "Frame/Buttons/HowToPlay/Label");
    support = Find<engine::UILabel>(*this, "Frame/Buttons/Support/Label");
    SaveText = Find<engine::UILabel>(*this, "Frame/Buttons/Save/Label");
    LoadText = Find<engine::UILabel>(*this, "Frame/Buttons/Load/Label");
    lb_fbLink = Find<engine::UILabel>(*this, "Frame/Buttons/Login/Label");
    PrivacyPolicyLabel = Find<engine::UILabel>(*this, "Frame/Links/Privacy/Label");
    TermsofServiceLabel = Find<engine::UILabel>(*this, "Frame/Links/Terms/Label");
    couponInput = Find<engine::UIInput>(*this, "Frame/Coupon/Input");
    lb_InputField = Find<engine::UILabel>(*this, "Frame/Coupon/Input/Label");
    GetText = Find<engine::UILabel>(*this, "Frame/Coupon/Apply/Label");
}

void OptionPop::Init() {
    Bind();
    optionchk();
    fontchange();
    // Every opening or refresh hides the user id again, whatever the last tap left.
    userIdShown = false;
    UserIdRefresh();
    SetLabel(title, Text(kTitle));
    SetLabel(nitification, Text(kNotification));
    SetLabel(howtoplay, Text(kHowToPlay));
    SetLabel(support, Text(kSupport));
    SetLabel(language_label, Text(kLanguage));
    SetLabel(lb_InputField, Text(kCouponHint));
    SetLabel(PrivacyPolicyLabel, Text(kPrivacy));
    SetLabel(TermsofServiceLabel, Text(kTerms));
    // These two captions are fixed words, not table texts; FacebookLogin writes the same pair.
    SetLabel(lb_fbLink, FaceBook_Manager::isLoggedIn() ? "Logout" : "Login");
    Refresh(SaveText);
    Refresh(LoadText);
    Refresh(GetText);
}

void OptionPop::Start() {
    // Registers Init to be run again on request. The callback holds a Ref and tests it, so a call
    // after the popup is gone does nothing.
    Popup_Manager::INSTANCE()->SetRefresh(Index, [self = engine::Ref<OptionPop>(this)] {
        if (self) self->Init();
    });
}

void OptionPop::optionchk() {
    SoundManager* sound = SoundManager::Instance();
    // The pictures follow the sound manager's live switches, whereas the taps flip the values in
    // the save. Both sound handlers write the two together, which keeps picture and tap in
    // agreement.
    if (effect_off) effect_off->SetSpriteName(sound->isEffect ? kEffectOn : kEffectOff);
    if (bgsound_off) bgsound_off->SetSpriteName(sound->isBGM ? kMusicOn : kMusicOff);
    GameData* save = PlayerSave();
    if (chkeckon && save != nullptr && save->Notification == 1) chkeckon->SetActive(true);
}

void OptionPop::fontchange() { popupparts::FontChange(*this); }

void OptionPop::EffectSoundSetting() {
    GameData* save = PlayerSave();
    if (save == nullptr) return;
    SoundManager* sound = SoundManager::Instance();
    // The new value is the opposite of the saved one, not of the picture or the live switch.
    const bool on = !save->Effect_Snd;
    // The switch is set before the click is requested, so turning effects on is confirmed by a
    // sound. Turning them off requests none.
    sound->isEffect = on;
    if (on) sound->PlayEffect("button_click");
    SecurityPlayerPrefs::SetBool("isEffect", on);
    if (effect_off) effect_off->SetSpriteName(on ? kEffectOn : kEffectOff);
    save->Effect_Snd = on;
}

void OptionPop::BGSoundSetting() {
    SoundManager* sound = SoundManager::Instance();
    GameData* save = PlayerSave();
    // A tap during a music fade is ignored, so a second start or stop does not cut into the
    // running one.
    if (sound->isFading || save == nullptr) return;
    const bool on = !save->Bg_Snd;
    if (on) {
        // As with the effects, the switch is set before the music is started or stopped, and both
        // directions request the click sound.
        sound->isBGM = true;
        sound->PlayEffect("button_click");
        sound->PlayBGM("intro_bgm", true, true, 1.0f);
    } else {
        sound->isBGM = false;
        sound->PlayEffect("button_click");
        sound->StopBGM(false, 0.5f);
    }
    SecurityPlayerPrefs::SetBool("isBGM", on);
    if (bgsound_off) bgsound_off->SetSpriteName(on ? kMusicOn : kMusicOff);
    save->Bg_Snd = on;
}

void OptionPop::NotificationSetting() {
    GameData* save = PlayerSave();
    // Only 0 and 1 can be toggled; a save holding another value is left untouched.
    if (save == nullptr || (save->Notification != 0 && save->Notification != 1)) return;
    save->Notification = save->Notification == 0 ? 1 : 0;
    SecurityPlayerPrefs::SetInt("notification", save->Notification);
    SoundManager::Instance()->PlayEffect("button_click");
    if (chkeckon) chkeckon->SetActive(save->Notification == 1);
}

void OptionPop::Push(int index) { popupparts::Push(index); }

void OptionPop::LanguageClick() { Push(LanguagePopup); }
void OptionPop::displayhowtoplay() { Push(HowToPlayPopup); }
void OptionPop::TermsofService() { Push(TermsPopup); }
void OptionPop::PrivacyPolicy() { Push(PrivacyPopup); }

// Percent-encodes each byte except ASCII letters, digits and - _ . ~, so line breaks, spaces and &
// cannot break up the mail link. A space becomes "%20" and a newline "%0A".
std::string OptionPop::MyEscapeURL(const std::string& text) {
    std::string out;
    // Bytes are read as unsigned char: std::isalnum is undefined for negative values, and a
    // sign-extended byte would print more than two hex digits.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the terminating zero.
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

std::string OptionPop::SupportMailUrl(const std::string& mailbox) {
    const std::string product = engine::Settings::Get("share.subject", "Sweet Match");
    // The escapes are the UTF-8 bytes of a star, encoded later as "%E2%98%85". The space after the
    // second star also ends its hex escape, which would otherwise swallow a following hex digit.
    const std::string subject = "\xE2\x98\x85" + product + "\xE2\x98\x85 Support Mail";
    std::string body = std::string(kDashes) + "\n";
    body += "UserID:" + Native_Brige::GetUUID() + "\n";
    body += "Device Model:" + engine::DeviceInfo::Model() + "\n";
    body += "Device OS:" + engine::DeviceInfo::OperatingSystem() + "\n";
    body += "Version:" + engine::Application::version() + "\n";
    body += std::string(kDashes) + "\n";
    // Subject and body are escaped separately, so the ? and & that divide the link stay intact.
    // The mailbox goes in unescaped and must already be valid in a link.
    return "mailto:" + mailbox + "?subject=" + MyEscapeURL(subject) + "&body=" + MyEscapeURL(body);
}

void OptionPop::Support() {
    const std::string mailbox = engine::Settings::Get("links.support_mail");
    // Without a configured mailbox the button only logs a warning; no mail window is opened.
    if (mailbox.empty()) {
        engine::Log::Warning("OptionPop: no support mailbox is set (links.support_mail)");
        return;
    }
    engine::Application::OpenURL(SupportMailUrl(mailbox));
}

void OptionPop::Save() {
    NoticePop* notice = Popup_Manager::INSTANCE()->Popup<NoticePop>(NoticePop::Index);
    if (notice == nullptr) return;
    // Nothing is saved yet: the notice gets its question and the action to run, and has to be set
    // up before it is pushed. Load works the same way with its own question.
    notice->notice_setting(Text(kSaveAsk), [] { CloudSave::Save(); }, nullptr);
    Push(NoticePop::Index);
}

void OptionPop::Load() {
    NoticePop* notice = Popup_Manager::INSTANCE()->Popup<NoticePop>(NoticePop::Index);
    if (notice == nullptr) return;
    notice->notice_setting(Text(kLoadAsk), [] { CloudSave::Load(); }, nullptr);
    Push(NoticePop::Index);
}

// Returns the configured coupon if it has the right form, or an empty string, which CpApply treats
// as no coupon at all. "AB1234" would pass, "Ab1234" fails at its second character and "AB123"
// fails on length.
std::string OptionPop::CouponCode() {
    const std::string code = engine::Settings::Get(CouponSetting);
    bool ok = code.size() == 6;
    for (std::size_t i = 0; ok && i < code.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(code[i]);
        ok = i < 2 ? std::isupper(c) != 0 : std::isdigit(c) != 0;
    }
    if (!ok) {
        // The static flag limits the warning to once per run, however often a code is tried.
        static bool logged = false;
        if (!logged) engine::Log::Warning(std::string("OptionPop: the coupon setting ") + CouponSetting +
                                          " is not two capital letters and four digits; no coupon is accepted");
        logged = true;
        return {};
    }
    return code;
}

void OptionPop::CpApply() {
    Bind();
    const std::string typed = couponInput ? couponInput->value() : std::string();
    const std::string code = CouponCode();
    // The empty check matters: without it an empty input field would equal a missing setting and
    // be accepted.
    const bool match = !code.empty() && typed == code;
    // The log tells whether the code matched but leaves out the typed text and the code itself.
    engine::Log::Info(std::string("okcp : ") + (match ? "a matching code" : "no match"));
    GameData* save = PlayerSave();
    if (save == nullptr) return;
    if (!match) {
        SetLabel(lb_InputField, Text(kCouponWrong));
        return;
    }
    if (save->isUsedFacebookCoupon) {
        SetLabel(lb_InputField, Text(kCouponUsed));
        return;
    }
    // The reward popup takes its content from static fields, so they must all be set before the
    // push below. The gold is paid by the action, not here.
    OneButtonPopup::TitleIndex = kCouponTitle;
    OneButtonPopup::NoticeIndex = kCouponDone;
    OneButtonPopup::Count = CouponGold;
    OneButtonPopup::ImageName = kCouponImage;
    // The label is captured by itself, so the action does not depend on this popup's pointer.
    OneButtonPopup::OKButtonAction = [label = lb_InputField] {
        GameData* data = PlayerSave();
        // Paid once per save, however often the reward is answered.
        if (data == nullptr || data->isUsedFacebookCoupon) return;
        data->isUsedFacebookCoupon = true;
        SecurityPlayerPrefs::SetBool("isUsedFacebookCoupon", true);
        // The stored amount is the one AddClamped returned, so save and preference hold the same
        // number.
        data->MyGold = GameData::AddClamped(data->MyGold, CouponGold, "MyGold");
        SecurityPlayerPrefs::SetInt("MyGold", data->MyGold);
        // GameRoot cannot be null here, since PlayerSave has just returned a pointer into it. The
        // map's gold display is refreshed only on the world map.
        if (GameRoot::Instance->GetGameState() == GAMESTATE::WorldMap && WorldMapUI::instance) {
            WorldMapUI::instance->GoldRefresh();
        }
        SetLabel(label, Text(kCouponDone));
    };
    Push(39);
}

void OptionPop::FacebookLogin() {
    FaceBook_Manager* social = FaceBook_Manager::Instance;
    // One button serves both directions. When logged in, the caption changes at once without
    // waiting for an answer; when logged out, it changes once the login reports back.
    if (FaceBook_Manager::isLoggedIn()) {
        if (social != nullptr) social->FBLogout();
        SetLabel(lb_fbLink, "Login");
        return;
    }
    if (social == nullptr) return;
    // The answer can come after the popup has closed, so the callback captures the label and not
    // the popup. The caption follows success; an empty message merely adds a log line.
    social->FBLogin([label = lb_fbLink](bool success, const std::string& message) {
        if (message.empty()) engine::Log::Info("[OptionPop]FB Login Failed in FacebookLogin.");
        SetLabel(label, success ? "Logout" : "Login");
    });
}

void OptionPop::OpenFBSite() { engine::Application::OpenURL(engine::Settings::Get("links.social_page")); }
void OptionPop::OpenTWSite() { engine::Application::OpenURL(engine::Settings::Get("links.microblog_page")); }

void OptionPop::OpenUrl(const std::string& url) {
    engine::Log::Info("Received data privacy URL");
    // Marks that the player was sent to a page; OnApplicationFocus clears the mark when the game
    // regains focus.
    urlOpened = true;
    engine::Application::OpenURL(url);
}

void OptionPop::OnFailure(const std::string& reason) {
    engine::Log::Warning("Failed to get data privacy url: " + reason);
}

void OptionPop::OnApplicationFocus(bool focus) {
    if (focus && urlOpened) urlOpened = false;
}

void OptionPop::UserIdClick() {
    userIdShown = !userIdShown;
    UserIdRefresh();
}

void OptionPop::UserIdRefresh() {
    if (!userID) return;
    // The id is requested only while it is to be shown; otherwise the label invites a tap.
    userID->SetText(userIdShown ? "USER ID : " + Native_Brige::GetUUID() : Text(kUserIdHidden));
}

void OptionPop::BackButtonClick() { popupparts::CloseToBottom(*this); }

// Ties the handlers to names. The strings have to match those used to call them, so renaming a
// method here does not require a new string, but changing a string does affect its callers.
void OptionPop::RegisterTypes() {
    using engine::Methods;
    engine::UIComponents::Register<OptionPop>("OptionPop");
    Methods::Register("EffectSoundSetting", &OptionPop::EffectSoundSetting);
    Methods::Register("BGSoundSetting", &OptionPop::BGSoundSetting);
    Methods::Register("NotificationSetting", &OptionPop::NotificationSetting);
    Methods::Register("LanguageClick", &OptionPop::LanguageClick);
    Methods::Register("displayhowtoplay", &OptionPop::displayhowtoplay);
    Methods::Register("Support", &OptionPop::Support);
    Methods::Register("Save", &OptionPop::Save);
    Methods::Register("Load", &OptionPop::Load);
    Methods::Register("CpApply", &OptionPop::CpApply);
    Methods::Register("PrivacyPolicy", &OptionPop::PrivacyPolicy);
    Methods::Register("TermsofService", &OptionPop::TermsofService);
    Methods::Register("FacebookLogin", &OptionPop::FacebookLogin);
    Methods::Register("OpenFBSite", &OptionPop::OpenFBSite);
    Methods::Register("OpenTWSite", &OptionPop::OpenTWSite);
    Methods::Register("UserIdClick", &OptionPop::UserIdClick);
    Methods::Register("BackButtonClick", &OptionPop::BackButtonClick);
}
