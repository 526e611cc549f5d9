/*
 * Fills, closes and answers the simple message popups. NoticePop receives its text and callbacks
 * per instance through notice_setting, while OneButtonPopup and TwoButtonPopup read static fields,
 * which have to be set before Init shows them. Closing mostly goes through CloseBack, and
 * RegisterNoticePopups makes the types and their click handlers known by name.
 */
#include "meta/NoticePop.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Methods.h"
#include "platform/core/StaticResets.h"
#include "platform/layout/UIComponents.h"
#include "platform/layout/UILayout.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "shell/stage/PopupClose.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/SoundManager.h"
#include "storage/TableDataManager.h"

namespace {
// The constant exists only for its initialiser, which hooks ResetStatics into the engine's static
// resets before the popups are used.
const int kOneButtonReset = engine::StaticResets::Register("OneButtonPopup", [] { OneButtonPopup::ResetStatics(); });

std::string Text(int id) { return TableDataManager::Instance()->GetLocalizeText(id); }

// A popup with a Parent_Pop closes through it; one without is taken straight off the popup stack.
void CloseBack(engine::Component& pop) {
    if (auto* closer = pop.GetComponent<Parent_Pop>()) {
        closer->ComeBackGame();
    } else {
        Popup_Manager::INSTANCE()->Popup_Pop();
    }
}

template <class T>
engine::Ref<T> Child(engine::Component& pop, const char* path) {
    return engine::UILayout::Find<T>(pop.gameObject(), path);
}
}  // namespace

// ---- NoticePop ----

void NoticePop::Bind() {
    // Looks a label up only while its reference is empty, so repeated calls keep what was found.
    // Users test the reference again, because a layout may lack the label.
    if (!title_txt) title_txt = Child<engine::UILabel>(*this, "Frame/Title");
    if (!notice_txt) notice_txt = Child<engine::UILabel>(*this, "Frame/Notice");
}

void NoticePop::Init() {
    Bind();
    if (title_txt) title_txt->SetText(Text(TitleText));
}

// Binds by itself, so it does not depend on Init having run first. Both callbacks are replaced on
// every call, so none is left over from an earlier notice.
void NoticePop::notice_setting(const std::string& notice, std::function<void()> action, std::function<void()> cancelAction) {
    Bind();
    button_Cancelaction = nullptr;
    if (notice_txt) notice_txt->SetText(notice);
    button_action = std::move(action);
    button_Cancelaction = std::move(cancelAction);
}

// Closing comes before the action here, whereas ExitClick runs its cancel action first and closes
// afterwards.
void NoticePop::ButtonClick() {
    CloseBack(*this);
    if (button_action) button_action();
}

void NoticePop::ExitClick() {
    if (button_Cancelaction) button_Cancelaction();
    CloseBack(*this);
}

// ---- OneButtonPopup ----

void OneButtonPopup::ResetStatics() {
    // The shared fields outlive each popup object, so a reset must also drop the pending actions,
    // including TwoButtonPopup's.
    TitleIndex = 0;
    NoticeIndex = 0;
    Count = 0;
    ImageName.clear();
    OKButtonAction = nullptr;
    TwoButtonPopup::CloseButtonAction = nullptr;
}

void OneButtonPopup::Init() {
    if (!TitleText) TitleText = Child<engine::UILabel>(*this, "Frame/Title");
    if (!NoticeText) NoticeText = Child<engine::UILabel>(*this, "Frame/Notice");
    if (!CountText) CountText = Child<engine::UILabel>(*this, "Frame/Count");
    if (!ImageSprite) ImageSprite = Child<engine::UISprite>(*this, "Frame/Image");
    if (TitleText) TitleText->SetText(Text(TitleIndex));
    // A negative index means no notice and blanks the label; 0 is still looked up as a text id.
    if (NoticeText) NoticeText->SetText(NoticeIndex < 0 ? std::string() : Text(NoticeIndex));
    // A Count of 5 shows "+5" and 0 shows "+0", while -1 leaves the label blank.
    if (CountText) CountText->SetText(Count < 0 ? std::string() : "+" + std::to_string(Count));
    // With an empty name the sprite keeps the image it already has.
    if (ImageSprite && !ImageName.empty()) ImageSprite->SetSpriteName(ImageName);
}

void OneButtonPopup::OnOKClickButton() {
    if (OKButtonAction) {
        // The action is taken out and the static cleared before the call, so it runs once and may
        // itself set a new OKButtonAction without that being wiped afterwards. The explicit
        // nullptr is needed because a moved-from std::function has no guaranteed state.
        std::function<void()> action = std::move(OKButtonAction);
        OKButtonAction = nullptr;
        action();
    }
    // Hidden at once: a close animation the back key may have begun must not carry over to
    // the next opening (the animator keeps its parameters).
    if (auto* closer = GetComponent<Parent_Pop>()) closer->ResetParameters();
    gameObject()->SetActive(false);
    SoundManager::Instance()->PlayEffect("button_click");
    Popup_Manager::INSTANCE()->Popup_Pop();
}

void OneButtonPopup::ExitClick() { CloseBack(*this); }

void OneButtonPopup::BackButtonClick() {
    ExitClick();
    OnOKClickButton();
}

// ---- TwoButtonPopup ----

void TwoButtonPopup::OnCloseClickButton() {
    // Same one-shot handling as the OK action; it runs while the popup is still open, and
    // ExitClick closes it afterwards.
    if (CloseButtonAction) {
        std::function<void()> action = std::move(CloseButtonAction);
        CloseButtonAction = nullptr;
        action();
    }
    ExitClick();
}

void TwoButtonPopup::BackButtonClick() {
    ExitClick();
    OnCloseClickButton();
}

// ---- NormalPop ----

void NormalPop::ExitClick() { CloseBack(*this); }

// ExitClick is registered separately for several classes, each entry with its own member pointer.
void RegisterNoticePopups() {
    engine::UIComponents::Register<NoticePop>("NoticePop");
    engine::UIComponents::Register<OneButtonPopup>("OneButtonPopup");
    engine::UIComponents::Register<TwoButtonPopup>("TwoButtonPopup");
    engine::UIComponents::Register<NormalPop>("NormalPop");
    engine::Methods::Register("ButtonClick", &NoticePop::ButtonClick);
    engine::Methods::Register("ExitClick", &NoticePop::ExitClick);
    engine::Methods::Register("OnOKClickButton", &OneButtonPopup::OnOKClickButton);
    engine::Methods::Register("ExitClick", &OneButtonPopup::ExitClick);
    engine::Methods::Register("OnCloseClickButton", &TwoButtonPopup::OnCloseClickButton);
    engine::Methods::Register("ExitClick", &NormalPop::ExitClick);
}
