// The options popup and the popups around it: the sound switches take effect and are stored
// at once, the coupon pays once and is never logged, the privacy entry opens for the players
// the GDPR check selects, the device id shows only after the player's tap, a language choice
// reaches the options popup below it, the how-to-play pages, signing out of the game
// services, the rating prompt and the quit popup.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "meta/NoticePop.h"
#include "meta/options/GameQuitPop.h"
#include "meta/options/Game_Center.h"
#include "meta/options/GameinfoPop.h"
#include "meta/options/LanguagePop.h"
#include "meta/options/OptionPop.h"
#include "meta/options/Rate.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/InputEvents.h"
#include "platform/core/Log.h"
#include "platform/core/Recorder.h"
#include "platform/core/Settings.h"
#include "platform/render/Fonts.h"
#include "platform/store/FilePrefStore.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "services/Native_Brige.h"
#include "shell/TextLocalization.h"
#include "shell/UI_Main.h"
#include "shell/game_fixture.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/SoundManager.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/TableDataManager.h"
#include "support/TempFolder.h"

namespace {

// These tests run against the whole game scene, brought to the world map with its music faded in,
// and drive the popups through the manager's stack. Open pushes a popup by index and waits until
// it is fully open, Back sends the back key, and Settled waits for a given stack depth. Popups are
// then operated by calling their button methods directly, and results are read from the save, the
// preference store and the labels.
class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the scene loads, and cleared again in TearDown because settings are static
        // and would reach the next test.
        engine::Settings::Set(OptionPop::CouponSetting, "QX4821");
        scene = GameScene::LoadNow();
        ASSERT_NE(scene, nullptr);
        game = scene->game.get();
        // On the map after the first play.
        game->m_GameData.GamePlayFirst = false;
        // The flag is kept in two places, the loaded save and the store, and both must say that
        // the first play is over.
        SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
        game->SetGameState(GAMESTATE::WorldMap);
        popups = scene->popups.get();
        backend.Step(2);
        // The map's music has faded in.
        ASSERT_TRUE(backend.RunUntil([] { return !SoundManager::Instance()->isFading; }, 3.0f));
    }
    void TearDown() override { engine::Settings::Reset(); }

    // A popup that is still opening counts as not ready, so the wait needs both conditions. The
    // assertion leaves only this helper when it fails; the calling test runs on.
    void Open(int index) {
        popups->popup_index = index;
        popups->Popup_Push();
        ASSERT_TRUE(backend.RunUntil([&] { return popups->IsShown(index) && !popups->opening(); }, 2.0f)) << index;
        backend.Step(1);
    }
    void Back() {
        // The key is only queued here. The step afterwards lets the frame deliver it.
        engine::InputEvents::PostPlain(engine::InputEventType::BackKey);
        backend.Step(1);
    }
    // Depth counts every popup on the stack: 1 is the options popup alone, 2 is one more above it.
    // The result is returned rather than asserted, so that a caller's ASSERT ends the test itself.
    bool Settled(std::size_t depth) {
        return backend.RunUntil([&] { return popups->popup_stack.size() == depth && !popups->opening(); }, 3.0f);
    }
    OptionPop* Options() {
        Open(OptionPop::Index);
        return popups->Popup<OptionPop>(OptionPop::Index);
    }
    // Looks the text up in the language in use at the time of the call, so expected texts follow a
    // language switch.
    static std::string Text(int id) { return TableDataManager::Instance()->GetLocalizeText(id); }

    // Members are destroyed in reverse order, so the backend goes before the fresh run's state
    // does.
    gametest::FreshRun run;
    engine::HeadlessBackend backend;
    GameScene* scene = nullptr;
    GameManager* game = nullptr;
    Popup_Manager* popups = nullptr;
};

TEST_F(OptionsTest, MusicAndEffectsSwitchAtOnceAndAreStored) {
    SoundManager* sound = SoundManager::Instance();
    // A known track is started so that the test can tell, after switching off and on, that the
    // same one resumes.
    sound->PlayBGM("intro_bgm", true, false, 1.0f);
    backend.Step(2);
    OptionPop* pop = Options();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->bgsound_off->spriteName(), "icon_sound");

    pop->BGSoundSetting();
    EXPECT_FALSE(sound->isBGM);
    EXPECT_FALSE(sound->isBGMPlaying);  // stopped at once, no fade
    // The defaults given to these reads are the opposite of the expected value, so a key that was
    // never written fails the test.
    EXPECT_FALSE(SecurityPlayerPrefs::GetBool("isBGM", true));
    EXPECT_FALSE(game->m_GameData.Bg_Snd);
    EXPECT_EQ(pop->bgsound_off->spriteName(), "icon_sound_off");
    pop->BGSoundSetting();
    EXPECT_TRUE(sound->isBGM);
    EXPECT_TRUE(SecurityPlayerPrefs::GetBool("isBGM", false));
    EXPECT_EQ(sound->CurrentBGM(), "intro_bgm");
    // While the music fades the switch does nothing; after the fade it works again.
    ASSERT_TRUE(sound->isFading);
    pop->BGSoundSetting();
    EXPECT_TRUE(sound->isBGM);
    ASSERT_TRUE(backend.RunUntil([&] { return !sound->isFading; }, 3.0f));
    pop->BGSoundSetting();
    EXPECT_FALSE(sound->isBGM);

    pop->EffectSoundSetting();
    EXPECT_FALSE(sound->isEffect);
    EXPECT_FALSE(SecurityPlayerPrefs::GetBool("isEffect", true));
    // The effects switch shows icon_bgm_off, while the music switch above uses icon_sound_off.
    EXPECT_EQ(pop->effect_off->spriteName(), "icon_bgm_off");

    // Notifications: 1 -> 0 -> 1, the check mark with them; other values are left alone.
    pop->NotificationSetting();
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("notification", -1), 0);
    EXPECT_FALSE(pop->chkeckon->activeSelf());
    pop->NotificationSetting();
    EXPECT_EQ(game->m_GameData.Notification, 1);
    EXPECT_TRUE(pop->chkeckon->activeSelf());
    // The switch flips only between 0 and 1. A plain "not" would turn 5 into 0.
    game->m_GameData.Notification = 5;
    pop->NotificationSetting();
    EXPECT_EQ(game->m_GameData.Notification, 5);
}

// Two runs of the game on one save file: music switched off in the first is still off when
// the second starts (the sound service and the options popup both read it).
TEST(OptionsRestart, MusicSwitchedOffStaysOffAfterARestart) {
    // The folder lives outside the loop, so the second run finds the file that the first one
    // wrote.
    testsupport::TempFolder dir("options_restart");
    for (int run = 0; run < 2; ++run) {
        // Without this the second run would still see the first run's singletons, and the test
        // would pass without reading the file. The store is put in place before the backend and
        // the scene, and leaves after the backend.
        engine::StaticResets::RunAll();
        engine::ScopedPrefStore prefs(std::make_shared<engine::FilePrefStore>(dir.Path() / "prefs.dat"));
        engine::HeadlessBackend backend;
        GameScene* scene = GameScene::LoadNow();
        ASSERT_NE(scene, nullptr);
        backend.Step(2);
        Popup_Manager* popups = scene->popups.get();
        popups->popup_index = OptionPop::Index;
        popups->Popup_Push();
        ASSERT_TRUE(backend.RunUntil([&] { return popups->IsShown(OptionPop::Index) && !popups->opening(); }, 2.0f));
        auto* pop = popups->Popup<OptionPop>(OptionPop::Index);
        if (run == 0) {
            // The folder is empty in the first run, so this is the default: music on.
            EXPECT_TRUE(SoundManager::Instance()->isBGM);
            // The switch reads the save's flag, as loaded at start-up.
            scene->game->m_GameData.Bg_Snd = SecurityPlayerPrefs::GetBool("isBGM", true);
            pop->BGSoundSetting();
            backend.Step(2);  // the frame's end writes the store
        } else {
            EXPECT_FALSE(SoundManager::Instance()->isBGM);
            EXPECT_EQ(pop->bgsound_off->spriteName(), "icon_sound_off");
            SoundManager::Instance()->PlayBGM("intro_bgm", true, false, 1.0f);
            EXPECT_FALSE(SoundManager::Instance()->isBGMPlaying);  // muted from the start
        }
    }
}

TEST_F(OptionsTest, TheCouponPaysOnceAndIsNeverLogged) {
    OptionPop* pop = Options();
    ASSERT_NE(pop, nullptr);
    // The capture spans the refused codes, the payment and the repeat, so the check at the end
    // covers all of these paths.
    engine::Log::Capture log;
    const int gold = game->m_GameData.MyGold;

    struct Case {
        const char* typed;
        int text;
    };
    // Lower case, a code with a space and an empty field all get the same text, 182, and no reward
    // popup. The comparison is therefore case-sensitive, and a refusal leaves the field usable for
    // the next try.
    for (const Case& c : {Case{"qx4821", 182}, Case{"QX 482", 182}, Case{"", 182}}) {
        pop->couponInput->SetValue(c.typed);
        pop->CpApply();
        EXPECT_EQ(pop->lb_InputField->text(), Text(c.text)) << c.typed;
        EXPECT_FALSE(popups->IsOpen(39));
    }

    pop->couponInput->SetValue("QX4821");
    pop->CpApply();
    ASSERT_TRUE(Settled(2));
    ASSERT_TRUE(popups->IsShown(39));
    auto* reward = popups->Popup<OneButtonPopup>(39);
    EXPECT_EQ(reward->CountText->text(), "+1000");
    // The reward's OK answered twice (the action kept and run again) pays once.
    std::function<void()> action = OneButtonPopup::OKButtonAction;
    ASSERT_TRUE(action);
    // The first run pays and shows text 131. The OK press after it meets the same action again and
    // closes the popup, yet the gold grows by CouponGold only once.
    action();
    EXPECT_EQ(pop->lb_InputField->text(), Text(131));
    reward->OnOKClickButton();
    ASSERT_TRUE(Settled(1));
    EXPECT_EQ(game->m_GameData.MyGold, gold + OptionPop::CouponGold);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", 0), gold + OptionPop::CouponGold);
    EXPECT_TRUE(SecurityPlayerPrefs::GetBool("isUsedFacebookCoupon", false));

    // The field still holds the right code. The stored flag now decides, so the answer is 183,
    // already used, and not 182.
    pop->CpApply();  // the same code again
    EXPECT_EQ(pop->lb_InputField->text(), Text(183));
    EXPECT_EQ(game->m_GameData.MyGold, gold + OptionPop::CouponGold);
    EXPECT_FALSE(log.Contains("QX4821"));
    EXPECT_TRUE(log.Contains("okcp"));
}

TEST_F(OptionsTest, ACouponSettingOfTheWrongShapeAcceptsNothing) {
    // The accepted shape is two capital letters followed by four digits. These are empty, letters
    // at both ends, lower case and one digit too many. A wrong shape yields an empty code instead
    // of an error.
    for (const char* code : {"", "Q4821X", "qx4821", "QX48210"}) {
        engine::Settings::Set(OptionPop::CouponSetting, code);
        EXPECT_EQ(OptionPop::CouponCode(), "") << code;
    }
    // The setting is read at each call, and the zeros in the number part are kept.
    engine::Settings::Set(OptionPop::CouponSetting, "AB0042");
    EXPECT_EQ(OptionPop::CouponCode(), "AB0042");
}

TEST_F(OptionsTest, ThePrivacyPolicyOpensForPlayersTheGdprCheckSelects) {
    // A player in Germany (the locale's territory is the device's country).
    const char* before = std::getenv("LC_ALL");
    // The value is copied because setenv may invalidate the pointer that getenv returned. The
    // pointer itself is later compared only with null, to tell an unset variable from an empty
    // one.
    const std::string saved = before != nullptr ? before : "";
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    const bool gdpr = UI_Main::CheckGDPR();
    if (before != nullptr) {
        setenv("LC_ALL", saved.c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
    // Asserted only after the locale is restored; failing earlier would leave the German locale to
    // the tests that follow.
    ASSERT_TRUE(gdpr);
    OptionPop* pop = Options();
    pop->PrivacyPolicy();
    ASSERT_TRUE(Settled(2));
    EXPECT_TRUE(popups->IsShown(OptionPop::PrivacyPopup));
    Back();
    ASSERT_TRUE(Settled(1));
    pop->TermsofService();
    ASSERT_TRUE(Settled(2));
    EXPECT_TRUE(popups->IsShown(OptionPop::TermsPopup));
}

TEST_F(OptionsTest, TheDeviceIdShowsOnlyAfterThePlayersTapAndGoesOnlyIntoTheSupportMail) {
    const std::string id = Native_Brige::GetUUID();
    ASSERT_FALSE(id.empty());
    OptionPop* pop = Options();
    EXPECT_EQ(pop->userID->text().find(id), std::string::npos);
    // The tap is a toggle: the first shows the id, the second hides it again.
    pop->UserIdClick();
    EXPECT_EQ(pop->userID->text(), "USER ID : " + id);
    pop->UserIdClick();
    EXPECT_EQ(pop->userID->text().find(id), std::string::npos);

    const std::string url = OptionPop::SupportMailUrl("help@example.org");
    // Searching backwards from position 0 can match only at the start, so this is a "begins with"
    // test.
    EXPECT_EQ(url.rfind("mailto:help@example.org?subject=%E2%98%85", 0), 0u);
    EXPECT_NE(url.find("%20Support%20Mail&body="), std::string::npos);
    EXPECT_NE(url.find("UserID%3A" + id + "%0A"), std::string::npos);
    // In a mailto address a plus is a literal plus, not a space. Spaces must therefore become %20,
    // and a real plus %2B, as the next check shows.
    EXPECT_EQ(url.find('+'), std::string::npos);
    EXPECT_EQ(OptionPop::MyEscapeURL("a b+c"), "a%20b%2Bc");
}

TEST_F(OptionsTest, ALanguageChosenBelowTheOptionsShowsThereWhenItCloses) {
    OptionPop* pop = Options();
    EXPECT_EQ(pop->title->text(), "Settings");
    pop->LanguageClick();
    ASSERT_TRUE(Settled(2));
    auto* languages = popups->Popup<LanguagePop>(LanguagePop::Index);
    ASSERT_NE(languages, nullptr);
    EXPECT_TRUE(languages->languagelist[1]->activeSelf());  // English in use

    struct Case {
        int index;
        const char* title;
        std::string font;  // the label's font after the switch (empty: its face by script)
    };
    // The order alternates between languages that need the CJK font and languages that need none.
    // The font must thus be both set and cleared again: a label that kept the Korean font would
    // fail at Arabic.
    for (const Case& c : {Case{0, "언어", FontManager::CjkFont}, Case{9, "اللغة", ""}, Case{2, "言語", FontManager::CjkFont},
                          Case{7, "Язык", ""}}) {
        languages->Choose(c.index);
        EXPECT_EQ(static_cast<int>(TableDataManager::Instance()->currentLanguage), c.index);
        EXPECT_EQ(languages->titletxt->text(), c.title);
        EXPECT_EQ(languages->titletxt->font, c.font) << c.index;
        EXPECT_TRUE(languages->languagelist[static_cast<std::size_t>(c.index)]->activeSelf());
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrenLanguage", -1), c.index);
    }
    // The choice is made while the options popup lies covered. Its title, its other texts and its
    // font are checked once the language popup has closed above it.
    languages->Choose(4);  // simplified Chinese
    Back();
    ASSERT_TRUE(Settled(1));
    EXPECT_EQ(pop->title->text(), "设置");
    EXPECT_EQ(pop->SaveText->text(), Text(2301));
    EXPECT_EQ(pop->title->font, FontManager::CjkFont);
}

// The labels of a popup that reach the screen, by object, with their texts.
std::map<engine::UILabel*, std::string> ShownLabels(engine::Component& pop) {
    std::map<engine::UILabel*, std::string> shown;
    for (engine::UILabel* label : pop.GetComponentsInChildren<engine::UILabel>()) {
        // Inactive labels are skipped because they may still hold an old language's text, and
        // empty ones have nothing to check.
        if (label->isActiveAndEnabled() && !label->text().empty()) shown[label] = label->text();
    }
    return shown;
}

int MissingGlyphs(const engine::UILabel& label) {
    // A label without a font of its own gets a face chosen by the script of its text, so the file
    // can change with each language. A named font is resolved directly.
    const std::string file = label.font.empty() ? engine::Fonts::FileFor(engine::Fonts::FaceFor(label.text()), label.bold)
                                                : engine::Fonts::Resolve(label.font);
    return engine::Fonts::MissingGlyphs(file, label.text());
}

TEST_F(OptionsTest, EveryShownLabelSwitchesLanguageWithoutAMissingGlyph) {
    // Without font files the glyph counts would say nothing about the texts.
    if (!engine::Fonts::Available()) GTEST_SKIP() << "no fonts installed";
    OptionPop* pop = Options();
    pop->LanguageClick();
    ASSERT_TRUE(Settled(2));
    auto* languages = popups->Popup<LanguagePop>(LanguagePop::Index);
    // Taken before the first choice, while English is in use. The keys are the label objects, so
    // each label is later compared with its own English text.
    const std::map<engine::UILabel*, std::string> english = ShownLabels(*pop);
    // Guards against an empty comparison: with hardly any labels shown, the loops below would pass
    // without testing anything.
    ASSERT_GT(english.size(), 12u);
    for (int language = 0; language < LanguagePop::LanguageCount; ++language) {
        languages->Choose(language);
        for (auto& [label, text] : ShownLabels(*languages)) {
            EXPECT_EQ(MissingGlyphs(*label), 0) << language << " " << text;
        }
        pop->Init();  // as when the language popup closes
        for (auto& [label, text] : ShownLabels(*pop)) {
            EXPECT_EQ(MissingGlyphs(*label), 0) << language << " " << text;
            // In Korean, Japanese and Arabic every text of the popup changes; the social
            // login's caption is the service's own word.
            const bool own = label == pop->lb_fbLink.get();
            // Other languages may share a word with English, so only these three must differ
            // everywhere. The count check comes before at(), which throws for a label that was not
            // shown in English.
            if ((language == 0 || language == 2 || language == 9) && !own && english.count(label) > 0) {
                EXPECT_NE(text, english.at(label)) << language;
            }
        }
    }
}

TEST_F(OptionsTest, HowToPlayCountsNinePagesAndTheLastNextCloses) {
    Options();
    Open(GameinfoPop::Index);
    auto* info = popups->Popup<GameinfoPop>(GameinfoPop::Index);
    ASSERT_EQ(info->infopage.size(), 9u);
    EXPECT_EQ(info->nowpagelabel->text(), "1/9");
    // Eight calls lead from page 1 to page 9. The ninth, further down, has no page left and closes
    // the popup.
    for (int i = 1; i < 9; ++i) info->NextPage();
    EXPECT_EQ(info->nowpagelabel->text(), "9/9");
    EXPECT_TRUE(info->infopage[8]->activeSelf());
    EXPECT_FALSE(info->infopage[0]->activeSelf());
    // The clicks so far are counted first, because turning the pages may already have recorded
    // some.
    const std::size_t clicks = engine::Recorder<SoundManager::Played>::CountIf(
        [](const SoundManager::Played& p) { return p.clip == "button_click"; });
    info->NextPage();  // closes, without the page sound
    EXPECT_EQ(engine::Recorder<SoundManager::Played>::CountIf(
                  [](const SoundManager::Played& p) { return p.clip == "button_click"; }),
              clicks);
    ASSERT_TRUE(Settled(1));
    EXPECT_EQ(popups->popup_stack.back(), OptionPop::Index);
    Open(GameinfoPop::Index);  // opens on the first page again
    EXPECT_EQ(info->nowpagelabel->text(), "1/9");
}

TEST_F(OptionsTest, SigningOutSwitchesBothGroupsAndTheLeaderboardSignsInFirst) {
    // Set before the popup opens, since its look follows this flag. Sign_in is the group shown
    // while the player is signed in, and Sign_out the one shown afterwards.
    game->m_GameData.LoginChk = true;
    Open(Game_Center::Index);
    auto* center = popups->Popup<Game_Center>(Game_Center::Index);
    EXPECT_TRUE(center->Sign_in->activeSelf());
    EXPECT_FALSE(center->Sign_out->activeSelf());
    EXPECT_EQ(center->SignOutlabel->text(), Text(34));
    center->logout();
    EXPECT_FALSE(center->Sign_in->activeSelf());
    EXPECT_TRUE(center->Sign_out->activeSelf());
    EXPECT_FALSE(game->m_GameData.LoginChk);
    EXPECT_FALSE(SecurityPlayerPrefs::GetBool("Login", true));
    // Signed out, the leaderboard signs in first (the desktop services sign in a local
    // player on a later frame) and the popup shows its signed-in look again.
    center->GoToLeaderBoard();
    EXPECT_TRUE(game->m_LeadBoardloginchk);
    ASSERT_TRUE(backend.RunUntil([&] { return game->m_GameData.LoginChk; }, 3.0f));
    EXPECT_TRUE(center->Sign_in->activeSelf());
    EXPECT_FALSE(game->m_LeadBoardloginchk);
}

TEST_F(OptionsTest, TheRatingPromptAnsweredOnceAndItsBackKeyIsLater) {
    Open(Rate::Index);
    game->m_ratepopchk = true;
    // The back key clears the pending prompt but records no answer, so RateRecodeChk stays false
    // and the player can be asked again. Only moveToRate stores the answer and sets the index to
    // -1.
    Back();
    ASSERT_TRUE(Settled(0));
    EXPECT_FALSE(game->m_ratepopchk);
    EXPECT_FALSE(game->m_GameData.RateRecodeChk);
    Open(Rate::Index);
    popups->Popup<Rate>(Rate::Index)->moveToRate();
    ASSERT_TRUE(Settled(0));
    EXPECT_TRUE(game->m_ratechk);
    EXPECT_TRUE(SecurityPlayerPrefs::GetBool("raterecodechk", false));
    EXPECT_EQ(game->m_GameData.RateRecodeIndex, -1);
}

TEST_F(OptionsTest, TheQuitPopupsYesQuitsAndItsBackKeyKeepsPlaying) {
    Open(GameQuitPop::Index);
    auto* quit = popups->Popup<GameQuitPop>(GameQuitPop::Index);
    EXPECT_EQ(quit->title->text(), Text(35));
    Back();
    ASSERT_TRUE(Settled(0));
    EXPECT_FALSE(engine::Engine::quitRequested());
    // The same popup object is shown again, so the pointer taken at the first opening is still
    // good.
    Open(GameQuitPop::Index);
    // Quitting is only a request flag here, so the test runs on and can read it.
    quit->GameQuit();
    EXPECT_TRUE(engine::Engine::quitRequested());
}

}  // namespace
