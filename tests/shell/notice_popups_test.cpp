// The generic notice popup (33) and the one- and two-button reward popups (39, 40): their
// texts, their actions run once, and what the back key answers.
#include <gtest/gtest.h>

#include <string>

#include "game_fixture.h"
#include "meta/NoticePop.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/InputEvents.h"
#include "platform/ui/UILabel.h"
#include "shell/stage/Popup_Manager.h"

namespace {

// Loads the game scene afresh for each case and drives popups through its Popup_Manager, as the
// game would. A case first sets texts and actions, then opens the popup by index, presses a button
// or the back key, and waits for popup_stack to empty. NoticePop takes its settings on the
// instance, while the one- and two-button popups take theirs from static members, so those must be
// set before opening.
class NoticePopupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = GameScene::LoadNow();
        ASSERT_NE(scene, nullptr);
        popups = scene->popups.get();
        backend.Step(2);
    }
    // Fourteen steps at 60 per second are about 0.23 s, enough to pass the 0.2 s opening delay.
    // The assertion here ends only this helper, so a calling test carries on after a failure.
    void Open(int index) {
        popups->popup_index = index;
        popups->Popup_Push();
        backend.Step(14);
        ASSERT_TRUE(popups->IsShown(index));
    }
    void Back() {
        engine::InputEvents::PostPlain(engine::InputEventType::BackKey);
        backend.Step(1);
    }
    // A close can take several frames of animation, so this steps until the stack is empty, for at
    // most 2 s.
    bool Closes() {
        return backend.RunUntil([&] { return popups->popup_stack.empty(); }, 2.0f);
    }

    // Members are built in this order and destroyed in reverse, so run outlives backend.
    gametest::FreshRun run;
    engine::HeadlessBackend backend;
    GameScene* scene = nullptr;
    Popup_Manager* popups = nullptr;
};

TEST_F(NoticePopupsTest, TheNoticeShowsItsTextAndRunsTheActionOfTheButtonPressed) {
    auto* notice = popups->Popup<NoticePop>(NoticePop::Index);
    ASSERT_NE(notice, nullptr);
    int ok = 0, cancel = 0;
    notice->notice_setting("Saved.", [&] { ++ok; }, [&] { ++cancel; });
    Open(NoticePop::Index);
    EXPECT_EQ(notice->title_txt->text(), "Notice");
    EXPECT_EQ(notice->notice_txt->text(), "Saved.");
    Back();  // the back key is the close button
    ASSERT_TRUE(Closes());
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(ok, 0);
    Open(NoticePop::Index);  // the actions stay until the next setting
    notice->ButtonClick();
    ASSERT_TRUE(Closes());
    EXPECT_EQ(ok, 1);
    // Null actions are accepted and replace the earlier ones: the popup still closes, and cancel
    // stays at 1.
    notice->notice_setting("Only closes.", nullptr, nullptr);
    Open(NoticePop::Index);
    notice->ExitClick();
    ASSERT_TRUE(Closes());
    EXPECT_EQ(cancel, 1);
}

TEST_F(NoticePopupsTest, TheOneButtonPopupsTextsAndItsOkRunOnce) {
    auto* pop = popups->Popup<OneButtonPopup>(39);
    ASSERT_NE(pop, nullptr);
    OneButtonPopup::TitleIndex = 18;
    // For both the notice and the count, -1 means no text.
    OneButtonPopup::NoticeIndex = -1;
    OneButtonPopup::Count = -1;
    int ok = 0;
    OneButtonPopup::OKButtonAction = [&] { ++ok; };
    Open(39);
    EXPECT_EQ(pop->TitleText->text(), "Coupon Reward");
    EXPECT_EQ(pop->NoticeText->text(), "");
    EXPECT_EQ(pop->CountText->text(), "");
    Back();  // answers like OK: closed at once
    EXPECT_TRUE(popups->popup_stack.empty());
    EXPECT_EQ(ok, 1);
    pop->OnOKClickButton();  // no action left
    EXPECT_EQ(ok, 1);

    // Zero is a real count and shows as "+0", unlike -1, which leaves the label empty.
    OneButtonPopup::Count = 0;
    OneButtonPopup::NoticeIndex = 131;
    Open(39);  // opens and stays open: the back key's close did not carry over
    backend.Step(30);
    EXPECT_TRUE(popups->IsShown(39));
    EXPECT_EQ(pop->CountText->text(), "+0");
    EXPECT_EQ(pop->NoticeText->text(), "Your reward has been delivered!");
}

TEST_F(NoticePopupsTest, TheTwoButtonPopupsBackKeyIsItsCloseButton) {
    int ok = 0, closed = 0;
    // Both actions are set, so a back key answered by the wrong button would show in the counters.
    OneButtonPopup::OKButtonAction = [&] { ++ok; };
    TwoButtonPopup::CloseButtonAction = [&] { ++closed; };
    Open(40);
    Back();
    ASSERT_TRUE(Closes());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ok, 0);
    // The static action is emptied once it has run, so a later opening cannot run it again.
    EXPECT_EQ(TwoButtonPopup::CloseButtonAction, nullptr);
}

}  // namespace
