// The generic popups that show a message or a small reward and run what the caller handed
// them when the player answers. All close through their root's Parent_Pop ("COMEBACK_GAME"),
// except the one-button OK, which hides and pops at once.
//
//   NoticePop (popup 33): the fixed title (text 190), a message and optional OK and cancel
//   actions:
//       auto* notice = Popup_Manager::INSTANCE()->Popup<NoticePop>(33);
//       notice->notice_setting(text, onOk, onCancel);        // either may be empty
//       popups->popup_index = 33; popups->Popup_Push();
//   OneButtonPopup (popup 39): configured through its static fields before the push (title
//   and notice text ids, NoticeIndex < 0 for none; Count, < 0 for none, shown "+N"; the
//   picture's sprite name; the OK action, run once and cleared). The back key answers OK.
//   TwoButtonPopup (popup 40): the same with a close button and its CloseButtonAction (run
//   once and cleared); the back key answers close.
//   NormalPop: a popup with only a close button.
// Layouts: data/UI/NoticePop.json, OneButtonPopup.json, TwoButtonPopup.json.
#pragma once
#include <functional>
#include <string>

#include "platform/core/Ref.h"
#include "shell/stage/BackClickPop.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class NoticePop : public BackClickPop {
public:
    static constexpr int Index = 33;
    static constexpr int TitleText = 190;

    engine::Ref<engine::UILabel> notice_txt;
    engine::Ref<engine::UILabel> title_txt;
    std::function<void()> button_action;
    std::function<void()> button_Cancelaction;

    void Init() override;
    void notice_setting(const std::string& notice, std::function<void()> action, std::function<void()> cancelAction);
    void ButtonClick();
    void ExitClick();
    void BackButtonClick() override { ExitClick(); }

private:
    void Bind();
};

class OneButtonPopup : public BackClickPop {
public:
    static inline int TitleIndex = 0;
    static inline int NoticeIndex = 0;
    static inline int Count = 0;
    static inline std::string ImageName;
    static inline std::function<void()> OKButtonAction;

    engine::Ref<engine::UILabel> TitleText;
    engine::Ref<engine::UILabel> NoticeText;
    engine::Ref<engine::UILabel> CountText;
    engine::Ref<engine::UISprite> ImageSprite;

    void Init() override;
    void OnOKClickButton();
    void ExitClick();
    void BackButtonClick() override;
    void Show() {}
    static void ResetStatics();
};

class TwoButtonPopup : public OneButtonPopup {
public:
    static inline std::function<void()> CloseButtonAction;

    void OnCloseClickButton();
    void BackButtonClick() override;
};

class NormalPop : public BackClickPop {
public:
    void ExitClick();
    void BackButtonClick() override { ExitClick(); }
};

// Names the four components and their handlers for the layout files.
void RegisterNoticePopups();
