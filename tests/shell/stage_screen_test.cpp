// The stage's screen in the game scene: the goal bar's flights, the score gauge's stars,
// the boosters from their buttons to their strike, the moves count-up, the tutorial
// overlay's pages, and the goal and pause popups.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "game_fixture.h"
#include "match/MissionManager.h"
#include "meta/StageItemManager.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITree.h"
#include "shell/StageRunner.h"
#include "shell/stage/GoalItem.h"
#include "shell/stage/PausePop.h"
#include "shell/stage/SoundManager.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/TutorialManager.h"
#include "shell/stage/UI_ThreeMatch.h"
#include "support/NothingDrawn.h"
#include "support/PlayMoves.h"
#include "support/Recorded.h"

namespace {

// Plays whole stages through a full game scene on a headless backend and compares what the HUD
// shows with what the match logic holds. The fixture loads the scene from a fixed seed. A test
// then starts a stage, drives it with taps, drags and frame steps, and waits with time limits, so
// that a wait that never ends fails the test. Sounds, HUD calls and floating scores are read back
// from a recorder, so the tests can count things that leave no lasting mark on the screen.
int SoundCount(const std::string& clip) {
    const std::vector<std::string> clips = recorded::EffectClips();
    return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
}

// Walks the log in order and lets each music entry overwrite the one before, so the newest wins.
// Effects are skipped, and with no music so far the result is empty.
std::string LastMusic() {
    std::string last;
    for (const SoundManager::Played& p : recorded::Sounds()) {
        if (p.kind == SoundManager::PlayKind::BGM) last = p.clip;
    }
    return last;
}

// Stage 1's first page: the swap of (4, 4) with (5, 4) is shown and only it can be made;
// the second page has no touch point and waits for Next; the third ends the tutorial.
constexpr const char* kPages = R"({
  "List_TutoInfo": [
    {"m_Stage": 1, "m_Page": 0, "m_TextTableIndex": 43, "m_TalkBox_Hight": 420, "m_CharacterPosition": "Left",
     "List_MaskBoard": [{"touch": true, "coordinate": [4, 4]}, {"touch": true, "coordinate": [5, 4]},
                        {"touch": false, "coordinate": [3, 4]}]},
    {"m_Stage": 1, "m_Page": 1, "m_TextTableIndex": 42, "m_TalkBox_Hight": -470, "m_CharacterPosition": "Right",
     "List_MaskTarget": [{"arrow": true, "type": "ThreeMatch", "index": 0, "bound": [420, 150]},
                         {"type": "ThreeMatch", "index": 7, "bound": [10, 10]}]},
    {"m_Stage": 1, "m_Page": 2, "m_TextTableIndex": 42}
  ],
  "List_Tutorial_Target": [{"Stage": 1, "Page": 1, "Index": 0, "Path": "Top/GoalBar"}]
})";

// Holds one loaded scene per test. The scene, HUD and tutorial are plain pointers that the fixture
// does not delete; the backend is the part it owns.
class StageScreenTest : public ::testing::Test {
protected:
    // The order matters: the backend exists before the scene is built on it, and the seed is set
    // before the load so that random draws repeat from run to run.
    void SetUp() override {
        backend = std::make_unique<engine::HeadlessBackend>();
        engine::Random::InitState(gametest::kSeed);
        scene = GameScene::LoadNow();
        ASSERT_TRUE(scene->templatesComplete);
        hud = scene->hud;
        tutorial = scene->tutorial;
        // Without pages no tutorial overlay limits the swaps. The tutorial tests put their own
        // pages in before they call Start.
        tutorial->List_TutoInfo.clear();
    }
    // Runs after a failed test as well. The scene pointer is dropped before the backend goes, and
    // the fresh run, being a member, outlives both.
    void TearDown() override {
        scene = nullptr;
        backend.reset();
    }
    // Brings the stage to the point where moves are accepted, then gives it ten more frames. A
    // failed assertion here leaves only this helper, not the calling test.
    void Start(int stage) {
        gametest::StartAndPlay(*scene, [&](int n) { backend->Step(n); }, stage);
        backend->Step(10);
        ASSERT_TRUE(scene->runner->IsPlaying());
    }
    void Step(int n) { backend->Step(n); }
    // Presses and releases at the object's place on the screen, then steps one frame. The press
    // goes to a screen point, not to the object, so a button still sliding may be missed; tests
    // wait for animations first. An object without a screen point fails here and nothing is
    // pressed.
    void Tap(engine::GameObject* obj) {
        engine::Vector2 at;
        ASSERT_TRUE(engine::UITree::ScreenPoint(obj, at)) << obj->name();
        backend->PointerDown(at);
        backend->PointerUp(at);
        backend->Step();
    }
    void Drag(int x1, int y1, int x2, int y2) { gametest::Drag(*scene, [&](int n) { Step(n); }, x1, y1, x2, y2); }
    // Takes an index from 0, while the buttons are named from 1: index 0 finds C_Item1, the
    // hammer.
    engine::GameObject* Booster(int i) const {
        return engine::GameObject::Find("UI_ThreeMatch/Bottom/C_Item" + std::to_string(i + 1));
    }
    // Sets the same stock for all three boosters and unlocks them. The tests call it before Start,
    // and the button's label shows the stock afterwards.
    void GiveBoosters(int n) {
        scene->game->m_GameData.MyItemCnt = {n, n, n};
        hud->List_CashItemUnLock = {1, 1, 1};
    }
    GoalItem* Slot(int i) const { return hud->m_ListGoalItem[static_cast<std::size_t>(i)].get(); }

    // Declared first, so it is built before the other members and destroyed after them.
    gametest::FreshRun run;
    std::unique_ptr<engine::HeadlessBackend> backend;
    GameScene* scene = nullptr;
    UI_ThreeMatch* hud = nullptr;
    TutorialManager* tutorial = nullptr;
};

TEST_F(StageScreenTest, EveryGoalKindHasItsPictureAndEveryStelePieceBothOfItsForms) {
    for (int kind = 1; kind <= 40; ++kind) {
        const std::string name = GoalItem::GetMissionSpriteName(static_cast<MissionKind>(kind));
        EXPECT_TRUE(engine::SpriteAtlas::Exists(name)) << kind << " " << name;
    }
    // A score goal has no picture, so its name is empty and is checked apart from the kinds above.
    EXPECT_EQ(GoalItem::GetMissionSpriteName(MissionKind::Score), "");
    // A piece has a bound form ending in _01 and a free form without it. Shape 3 flies as
    // panel_Stele_03_01 first and as panel_Stele_03 once it breaks loose.
    for (int shape = 1; shape <= 5; ++shape) {
        const std::string piece = "panel_Stele_0" + std::to_string(shape);
        EXPECT_TRUE(engine::SpriteAtlas::Exists(piece)) << piece;
        EXPECT_TRUE(engine::SpriteAtlas::Exists(piece + "_01")) << piece;
    }
}

TEST_F(StageScreenTest, AGoalOfTwentyRedCountsDownAsTheFlightsLandAndEndsWithATick) {
    Start(1);
    MissionManager* mission = scene->mission;
    // The goal is kept twice: the PC list is the logic's count and the UI list is the number on
    // the bar. Both are set to 20 and the bar is redrawn, so the two start level.
    mission->List_MsInfo_PC[0].count = 20;
    mission->List_MsInfo_UI[0].count = 20;
    hud->MissionUpdate(0, mission->List_MsInfo_UI[0]);
    engine::GameObject* target = scene->match->GetBoard(4, 4)->gameObject();
    // Twenty hits of one each, with no frame stepped between them: the logic goes from 20 to 0
    // while no picture has had time to land.
    for (int i = 0; i < 20; ++i) mission->MissionApply(target, MissionType::OrderN, MissionKind::Red, 1);
    // The logic count drops at the hit; the bar's number only as the pictures land.
    EXPECT_EQ(mission->List_MsInfo_PC[0].count, 0);
    EXPECT_EQ(Slot(0)->m_Label->text(), "20");
    std::vector<int> shown;
    ASSERT_TRUE(backend->RunUntil(
        [&] {
            // Keeps a value only when it differs from the last one seen, so the list holds the
            // steps of the countdown, not one entry per frame. The wait ends when no flight is
            // left for slot 0.
            const int now = mission->List_MsInfo_UI[0].count;
            if (shown.empty() || shown.back() != now) shown.push_back(now);
            return hud->MissionCount[0] == 0;
        },
        5.0f));
    // A jump straight from 20 to 0 would give two values; three or more show that the number
    // passed through something between.
    ASSERT_GE(shown.size(), 3u);
    // Sorted when read backwards means the number never rose on its way down.
    EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend())) << "the bar only counts down";
    EXPECT_EQ(mission->List_MsInfo_UI[0].count, 0);
    // At zero the number gives way to the tick, and the picture is dimmed to half brightness.
    EXPECT_FALSE(Slot(0)->m_Label->gameObject()->activeSelf());
    EXPECT_TRUE(Slot(0)->m_Check->activeSelf());
    EXPECT_FLOAT_EQ(Slot(0)->m_Sprite->color().r, 0.5f);
}

TEST_F(StageScreenTest, AStelePieceShakesBreaksFreeAndLandsOnce) {
    Start(1);
    int landed = 0;
    engine::GameObject* target = scene->match->GetBoard(4, 4)->gameObject();
    // The argument 3 picks the piece's shape. The picture is looked up straight afterwards without
    // a frame step, so the coroutine has to make it in its first run, before its first wait.
    hud->StartCoroutine(hud->GetMissionItemAnim_Stele(target, 0, MissionKind::Stele, 0, true, 3, [&] { ++landed; }));
    engine::GameObject* picture = engine::GameObject::Find("UI_ThreeMatch/PF_GetMissionItem");
    ASSERT_NE(picture, nullptr);
    auto* sprite = picture->GetComponentInChildren<engine::UISprite>();
    EXPECT_EQ(sprite->spriteName(), "panel_Stele_03_01");
    backend->StepSeconds(0.5f);
    EXPECT_EQ(sprite->spriteName(), "panel_Stele_03") << "broken free at 0.4 s";
    EXPECT_EQ(landed, 0);
    ASSERT_TRUE(backend->RunUntil([&] { return landed > 0; }, 3.0f));
    // Half a second more after the landing gives a second callback or a second landing sound time
    // to show up, so the counts of one mean exactly once.
    backend->StepSeconds(0.5f);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(SoundCount("object_down"), 1);
    EXPECT_FALSE(picture->activeInHierarchy());
}

TEST_F(StageScreenTest, TheGaugePassesEachStarMarkAtExactlyItsScoreAndAnEmptyThirdStarDrawsNothing) {
    Start(1);
    // A reference to the running match's own stage data, so clearing the third star's score
    // further down changes what the HUD works with.
    Stage& stage = *scene->match->m_CSD;
    engine::GameObject* stars[] = {hud->Star1.get(), hud->Star2.get(), hud->Star3.get()};
    const int marks[] = {static_cast<int>(stage.scoreStar1), static_cast<int>(stage.scoreStar2),
                         static_cast<int>(stage.scoreStar3)};
    // Goes up through the marks, testing one point below and then the mark itself: for a mark of
    // 1000 that would be 999 without the star and 1000 with it. The star's own sound must be the
    // last effect played.
    for (int i = 0; i < 3; ++i) {
        hud->ScoreUpdate(marks[i] - 1, false);
        EXPECT_FALSE(stars[i]->activeSelf()) << i;
        hud->ScoreUpdate(marks[i], false);
        EXPECT_TRUE(stars[i]->activeSelf()) << i;
        EXPECT_EQ(recorded::EffectClips().back(), "star" + std::to_string(i + 1));
    }
    EXPECT_FLOAT_EQ(hud->GaugeFill(), std::min(1.0f, hud->Start3_Gauge_Percent));
    // A stage without a third-star score: the gauge stays empty, nothing divides by zero.
    stage.scoreStar3 = 0;
    // The HUD is set up again after the score is cleared. Star1, lit in the loop above, has to be
    // dark again even after the score update that follows.
    hud->ScoreUIInit();
    hud->ScoreUpdate(500, false);
    EXPECT_EQ(hud->GaugeFill(), 0.0f);
    EXPECT_FALSE(hud->Star1->activeSelf());
}

TEST_F(StageScreenTest, FiveMovesLeftWarnsOnceAndTheAdvertisedMovesCountUpOneAtATime) {
    Start(1);
    // One above the warning's limit, so that a single legal swap takes the count from 6 to 5 and
    // crosses it.
    scene->match->m_CSD->limit_Move = 6;
    Drag(4, 4, 5, 4);
    ASSERT_TRUE(gametest::Settle(*backend, *scene));
    EXPECT_EQ(scene->match->m_CSD->limit_Move, 5);
    EXPECT_EQ(recorded::HudCalls("MoveWarning"), 1);
    EXPECT_EQ(hud->MoveLabel->color(), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(LastMusic(), "movehurryup");

    // Three moves from a video, counted up from 20: 21, 22, 23, one sound each.
    hud->MoveLabel->SetText("20");
    bool done = false;
    // Only the difference is checked later, so sounds of this kind from before the count-up do not
    // matter.
    const int sounds = SoundCount("move_make");
    hud->StartCoroutine(hud->CO_ADMoveLimitSetting(20, 3, [&] { done = true; }));
    std::vector<std::string> steps;
    ASSERT_TRUE(backend->RunUntil(
        [&] {
            // Notes the label only when its text changes, which would reveal a skipped number or a
            // jump of more than one.
            if (steps.empty() || steps.back() != hud->MoveLabel->text()) steps.push_back(hud->MoveLabel->text());
            return done;
        },
        3.0f));
    EXPECT_EQ(steps, (std::vector<std::string>{"20", "21", "22", "23"}));
    EXPECT_EQ(SoundCount("move_make") - sounds, 3);
}

TEST_F(StageScreenTest, FloatingScoresNoticesAndTheBonusBannerShowTheirTimeAndGoBackToThePool) {
    Start(1);
    const engine::Vector3 at = scene->match->GetBoard(4, 4)->GetBoardPos();
    hud->ScoreText(60, at, ColorType::RED);
    hud->ScoreText(30, at, ColorType::None);
    std::vector<engine::UILabel*> shown;
    // The false leaves out inactive objects, so labels resting in the pool are not counted. The
    // two found are expected in the order of the calls: 60 in red, then 30 in the white used for
    // no colour.
    for (engine::UILabel* label : hud->gameObject()->GetComponentsInChildren<engine::UILabel>(false)) {
        if (label->gameObject()->name() == "PF_ScoreText") shown.push_back(label);
    }
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->text(), "60");
    EXPECT_EQ(shown[0]->color(), engine::Color::FromBytes(255, 40, 40));
    EXPECT_EQ(shown[0]->outlineColor, engine::Color::FromBytes(125, 20, 20));
    EXPECT_EQ(shown[1]->color(), engine::Color::FromBytes(255, 255, 255));
    EXPECT_EQ(shown[1]->outlineColor, engine::Color::FromBytes(56, 58, 58));
    hud->ShufflingText();
    hud->BonusTime();
    engine::GameObject* notice = engine::GameObject::Find("UI_ThreeMatch/PF_TextCombo");
    engine::GameObject* banner = engine::GameObject::Find("UI_ThreeMatch/PF_TextBonus");
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(engine::GameObject::Find("UI_ThreeMatch/PF_TextCombo/Texts/Shuffle")->activeSelf());
    // The three kinds start in the same frame and are checked at 1.2, 2.1 and 2.5 seconds. Each
    // time lies just past one limit and short of the next, so a wrong duration shows up at one of
    // the checks.
    backend->StepSeconds(1.2f);
    EXPECT_FALSE(banner->activeInHierarchy()) << "the banner goes after 1.1 s";
    EXPECT_TRUE(notice->activeInHierarchy());
    backend->StepSeconds(0.9f);
    EXPECT_FALSE(notice->activeInHierarchy()) << "the notice goes after 2 s";
    EXPECT_TRUE(shown[0]->gameObject()->activeInHierarchy());
    backend->StepSeconds(0.4f);
    EXPECT_FALSE(shown[0]->gameObject()->activeInHierarchy()) << "a floating score goes after 2.4 s";

    // The skip button: shown for bonus time, pressed once it hides and skips once.
    hud->SetSkipButtonState(true);
    // Gives the button time to slide in before it is tapped. It rests at x 245 while shown and
    // returns to 411 when pressed.
    Step(50);
    engine::GameObject* skip = hud->_BonusTimeSkipObj.get();
    EXPECT_EQ(skip->transform()->localPosition.x, 245.0f);
    Tap(skip);
    EXPECT_FALSE(skip->activeSelf());
    EXPECT_EQ(skip->transform()->localPosition.x, 411.0f);
}

// With nothing drawn (the headless player) the HUD's pops are left out: a floating score is
// recorded but takes no label out of the pool, and the moves label takes its new text at
// once; no sequence plays for either.
TEST_F(StageScreenTest, HudPopsAreLeftOutWhenNothingIsDrawn) {
    Start(1);
    const std::size_t calls = recorded::ScoreTexts().size();
    // Counted before the calls, with no frame stepped until it is compared, so any difference
    // would come from the two HUD calls themselves.
    const int playing = engine::Tween::PlayingCount();
    {
        const testsupport::NothingDrawn off;
        hud->ScoreText(60, scene->match->GetBoard(4, 4)->GetBoardPos(), ColorType::RED);
        hud->MoveLimitSetting(17);
    }
    ASSERT_EQ(recorded::ScoreTexts().size(), calls + 1);
    EXPECT_EQ(recorded::ScoreTexts().back().score, 60);
    EXPECT_EQ(hud->MoveLabel->text(), "17");
    EXPECT_EQ(engine::Tween::PlayingCount(), playing);
    for (engine::UILabel* label : hud->gameObject()->GetComponentsInChildren<engine::UILabel>(false)) {
        EXPECT_NE(label->gameObject()->name(), "PF_ScoreText");
    }
}

TEST_F(StageScreenTest, AHammerBurstsItsCellAndCostsOneAndWithNoneLeftOpensTheShop) {
    GiveBoosters(1);
    Start(1);
    EXPECT_EQ(hud->List_CashItemLabel[0]->text(), "1");
    Tap(Booster(0));
    ASSERT_EQ(hud->SelectCashItem, CashItem::Hammer);
    EXPECT_TRUE(hud->UI_Block->activeSelf());
    EXPECT_EQ(scene->match->m_TouchState, TouchState::CashItemUse);
    const int moves = scene->match->m_CSD->limit_Move;
    Board* cell = scene->match->GetBoard(2, 6);
    // The item is remembered from before the strike, so the wait below can end on either sign of a
    // hit: the cell is bursting, or it already holds another item.
    const engine::Ref<Item> hit = cell->m_Item;
    engine::Vector2 at = gametest::CellOnScreen(*scene, 2, 6);
    backend->PointerDown(at);
    backend->PointerUp(at);
    Step(1);
    // Spent at the touch; the scene holds the board until the strike.
    EXPECT_EQ(scene->game->m_GameData.MyItemCnt[0], 0);
    EXPECT_EQ(hud->SelectCashItem, CashItem::None);
    EXPECT_FALSE(hud->UI_Block->activeSelf());
    EXPECT_TRUE(hud->List_CashItemPlus[0]->activeSelf());
    EXPECT_TRUE(hud->CashItemScenePlaying());
    // A legal swap tried while the hammer's scene plays. The step type staying at Wait shows that
    // the board did not take it.
    Drag(4, 4, 5, 4);
    EXPECT_EQ(scene->match->m_StepType, StepType::Wait) << "no swap starts under the hammer";
    ASSERT_TRUE(backend->RunUntil([&] { return cell->m_ItemBrusting || cell->m_Item != hit; }, 1.0f));
    EXPECT_EQ(SoundCount("bomb"), 1);
    ASSERT_TRUE(gametest::Settle(*backend, *scene));
    EXPECT_EQ(hud->CashUseCnt[0], 1);
    EXPECT_EQ(scene->match->m_CSD->limit_Move, moves) << "a booster costs no move";

    // None left: the button opens the purchase popup for the hammer and selects nothing.
    Tap(Booster(0));
    EXPECT_EQ(hud->SelectCashItem, CashItem::None);
    ASSERT_FALSE(scene->popups->popup_stack.empty());
    EXPECT_EQ(scene->popups->popup_stack.back(), UI_ThreeMatch::ItemBuyPopup);
    EXPECT_EQ(hud->ItemBuyKind, CashItem::Hammer);
}

TEST_F(StageScreenTest, SwitchingBoostersOrRestartingClearsTheSelectionAndItsRaisedButton) {
    GiveBoosters(3);
    Start(1);
    auto depth = [&](int i) { return Booster(i)->GetComponent<engine::UISprite>()->depth(); };
    // The hammer button's depth before any tap. It is compared with the other two buttons as well,
    // so all three must share one resting depth.
    const int rest = depth(0);
    Tap(Booster(0));
    EXPECT_GT(depth(0), 1000);
    // Tapping another booster moves the selection and lowers the first button; tapping the
    // selected one again, as below, clears it.
    Tap(Booster(1));
    EXPECT_EQ(hud->SelectCashItem, CashItem::Bomb);
    EXPECT_EQ(depth(0), rest) << "the hammer's button went back down";
    EXPECT_GT(depth(1), 1000);
    EXPECT_TRUE(scene->game->m_GameData.ItemTutorial2);
    Tap(Booster(1));
    EXPECT_EQ(hud->SelectCashItem, CashItem::None);
    EXPECT_EQ(depth(1), rest);

    Tap(Booster(2));
    ASSERT_EQ(hud->SelectCashItem, CashItem::Lightning);
    // The index has to be set before the push, which opens the popup it names; 17 brings up the
    // pause popup.
    scene->popups->popup_index = 17;
    scene->popups->Popup_Push();
    ASSERT_TRUE(backend->RunUntil([&] { return scene->pausePop->shown(); }, 1.0f));
    scene->pausePop->moveToGameinfo();  // retry: the stage starts again with its goal popup
    gametest::CloseGoalPopup(*scene, [&](int n) { Step(n); });
    ASSERT_TRUE(scene->runner->IsPlaying());
    Step(10);
    EXPECT_EQ(hud->SelectCashItem, CashItem::None);
    EXPECT_EQ(depth(2), rest);
    EXPECT_FALSE(hud->UI_Block->activeSelf());
    EXPECT_EQ(scene->match->m_TouchState, TouchState::Switching);
}

TEST_F(StageScreenTest, TheLightningsChargeHoldsTheBoardUntilItsStrike) {
    GiveBoosters(1);
    Start(1);
    Tap(Booster(2));
    const engine::Vector2 at = gametest::CellOnScreen(*scene, 4, 4);
    backend->PointerDown(at);
    backend->PointerUp(at);
    Step(1);
    ASSERT_TRUE(hud->CashItemScenePlaying());
    ASSERT_TRUE(backend->RunUntil([&] { return !hud->CashItemScenePlaying(); }, 2.0f));
    // From the strike of the cloud to the bolts 1.6 s later nothing settles and nothing swaps.
    const int moves = scene->match->m_CSD->limit_Move;
    EXPECT_EQ(scene->match->m_StepType, StepType::Matching);
    // Still short of the 1.6 seconds, so the board must be held. The drag that follows starts
    // within that hold, and the unchanged move count shows that it was not taken as a move.
    backend->StepSeconds(1.4f);
    EXPECT_EQ(scene->match->m_StepType, StepType::Matching);
    Drag(0, 0, 1, 0);
    ASSERT_TRUE(gametest::Settle(*backend, *scene));
    EXPECT_EQ(scene->match->m_CSD->limit_Move, moves);
}

TEST_F(StageScreenTest, StageOnesTutorialAllowsOnlyTheShownSwapAndADoubleNextShowsOnePage) {
    TutorialData pages = TutorialData::Parse(kPages, "pages");
    // The pages go in before Start, because the first one has to be up as soon as play begins.
    tutorial->List_TutoInfo = pages.pages;
    tutorial->List_Tutorial_Target = pages.targets;
    Start(1);
    ASSERT_TRUE(tutorial->isTutorial);
    // The first page lists three board cells, two of them marked for touch: three masks and two
    // touch points. Next stays hidden, since the page ends by the swap.
    EXPECT_EQ(tutorial->List_Mask.size(), 3u);
    EXPECT_EQ(tutorial->TouchPoints().size(), 2u);
    EXPECT_FALSE(tutorial->Btn_Next->activeSelf());
    EXPECT_EQ(tutorial->Btn_Skip->transform()->localPosition.x, 130.0f);
    const auto before = gametest::BoardPieces(*scene);
    // Another swap under the overlay is refused.
    Drag(0, 0, 1, 0);
    Step(30);
    EXPECT_EQ(gametest::BoardPieces(*scene), before);
    EXPECT_EQ(scene->match->m_StepType, StepType::Wait);
    // The shown one is made, and ends the page; the next page waits for Next.
    Drag(4, 4, 5, 4);
    ASSERT_TRUE(gametest::Settle(*backend, *scene));
    Step(30);
    ASSERT_TRUE(tutorial->isTutorial);
    ASSERT_EQ(tutorial->CurrentInfo->m_Page, 1);
    EXPECT_TRUE(tutorial->Btn_Next->activeSelf());
    EXPECT_TRUE(tutorial->Arrow->activeSelf());
    // The page names targets 0 and 7, but only 0 has a path for this stage and page, so one mask
    // remains.
    EXPECT_EQ(tutorial->List_Mask.size(), 1u) << "the unregistered target is left out";
    // Two quick taps on Next: page 2 (the last) shows, not the end of the tutorial.
    tutorial->OnClick_Next();
    // No frame lies between the two calls, so the second arrives while the first is still changing
    // the page. If it counted too, page 2 would be ended before anyone saw it.
    tutorial->OnClick_Next();
    Step(30);
    ASSERT_TRUE(tutorial->isTutorial);
    EXPECT_EQ(tutorial->CurrentInfo->m_Page, 2);
    EXPECT_EQ(tutorial->Btn_Next->GetComponentInChildren<engine::UILabel>()->text(), "Got It");
    // Next on the last page ends it; a restart during a page end shows nothing afterwards.
    tutorial->OnClick_Next();
    Step(30);
    EXPECT_FALSE(tutorial->isTutorial);
    EXPECT_FALSE(tutorial->Root->activeSelf());
}

TEST_F(StageScreenTest, APageEndWaitingForTheBoardStopsAtARestart) {
    TutorialData pages = TutorialData::Parse(kPages, "pages");
    tutorial->List_TutoInfo = pages.pages;
    tutorial->List_Tutorial_Target = pages.targets;
    Start(1);
    Drag(4, 4, 5, 4);
    Step(20);  // the page is ending and waits for the board
    // Makes sure the board is still busy, so the restart really interrupts a waiting page end.
    // With a settled board the test would prove nothing.
    ASSERT_NE(scene->match->m_StepType, StepType::Wait);
    scene->runner->GameStart(1);
    Step(120);  // the new play's goal popup is up; nothing of the old tutorial shows
    EXPECT_FALSE(tutorial->isTutorial);
    EXPECT_FALSE(tutorial->Root->activeSelf());
}

TEST_F(StageScreenTest, PauseRetryStartsTheSameStageFreshAndResumeGoesOn) {
    Start(1);
    const int moves = scene->match->m_CSD->limit_Move;
    const int goal = scene->mission->List_MsInfo_UI[0].count;
    Drag(4, 4, 5, 4);
    ASSERT_TRUE(gametest::Settle(*backend, *scene));
    const int score = scene->match->GameScore;
    // Needed for the later check: a score of 0 after the retry means a reset only if there was
    // something to reset.
    ASSERT_GT(score, 0);

    PausePop& pause = *scene->pausePop;
    // Shown alone is not enough, since the popup counts as shown while it is still opening; the
    // taps wait until that is over.
    const auto opened = [&] { return pause.shown() && !scene->popups->opening(); };
    Tap(engine::GameObject::Find("UI_ThreeMatch/Top/Pause"));
    ASSERT_TRUE(backend->RunUntil(opened, 1.0f));
    EXPECT_EQ(pause.title->text(), "Paused");
    Tap(engine::GameObject::Find("Popup_Manager/PausePop/Frame/Resume"));
    ASSERT_TRUE(backend->RunUntil([&] { return !pause.shown(); }, 1.0f));
    EXPECT_TRUE(scene->popups->popup_stack.empty());
    EXPECT_EQ(scene->match->GameScore, score) << "a resume goes on with the same board";
    Tap(engine::GameObject::Find("UI_ThreeMatch/Top/Pause"));
    ASSERT_TRUE(backend->RunUntil(opened, 1.0f)) << "the popup opens again after a resume";
    Tap(engine::GameObject::Find("Popup_Manager/PausePop/Frame/Retry"));
    ASSERT_TRUE(backend->RunUntil([&] { return scene->missionPop->shown(); }, 2.0f))
        << "the stage starts again with its goal popup";
    scene->missionPop->Click_MissionPop();
    ASSERT_TRUE(backend->RunUntil([&] { return scene->runner->IsPlaying(); }, 2.0f));
    Step(10);
    EXPECT_EQ(scene->match->m_StageIndex, 1);
    EXPECT_EQ(scene->match->m_CSD->limit_Move, moves);
    EXPECT_EQ(scene->match->GameScore, 0);
    EXPECT_EQ(scene->mission->List_MsInfo_UI[0].count, goal);
    EXPECT_EQ(Slot(0)->m_Label->text(), std::to_string(goal));
    EXPECT_EQ(hud->ScoreLabel->text(), "0");
}

// Both taps reach the same button, the second while the popup is closing. The empty stack and the
// world map state together show that the stage was left once and nothing was opened on top.
TEST_F(StageScreenTest, PauseQuitLeavesForTheWorldMapOnceAndMarksTheStageLeft) {
    Start(1);
    Tap(engine::GameObject::Find("UI_ThreeMatch/Top/Pause"));
    ASSERT_TRUE(backend->RunUntil([&] { return scene->pausePop->shown() && !scene->popups->opening(); }, 1.0f));
    engine::GameObject* quit = engine::GameObject::Find("Popup_Manager/PausePop/Frame/Quit");
    ASSERT_NE(quit, nullptr);
    Tap(quit);
    Tap(quit);  // a second press during the close does nothing more
    ASSERT_TRUE(backend->RunUntil([&] { return !scene->pausePop->shown(); }, 1.0f));
    Step(10);
    EXPECT_EQ(scene->game->GetGameState(), GAMESTATE::WorldMap);
    EXPECT_TRUE(scene->popups->popup_stack.empty()) << "no quit popup from a second pop";
    EXPECT_TRUE(scene->game->playquitchk);
    EXPECT_FALSE(scene->game->m_GameData.GamePlayFirst);
    EXPECT_FALSE(StageItemManager::Instance()->nextplaychk);
}

TEST_F(StageScreenTest, FlightsOfThePreviousPlayNeverLandOnTheNextPlaysBar) {
    Start(1);
    MissionManager* mission = scene->mission;
    const int goal = mission->List_MsInfo_UI[0].count;
    engine::GameObject* target = scene->match->GetBoard(4, 4)->gameObject();
    for (int i = 0; i < 5; ++i) mission->MissionApply(target, MissionType::OrderN, MissionKind::Red, 1);
    ASSERT_GT(hud->MissionCount[0], 0);
    // Restarts with the five pictures still in the air. The two seconds of play afterwards give
    // them time to arrive; if they counted, the new bar would drop below its goal.
    scene->runner->GameStart(1);
    gametest::StartAndPlay(*scene, [&](int n) { Step(n); }, 1);
    backend->StepSeconds(2.0f);
    EXPECT_EQ(mission->List_MsInfo_UI[0].count, goal);
    EXPECT_EQ(Slot(0)->m_Label->text(), std::to_string(goal));
    EXPECT_EQ(hud->MissionCount[0], 0);
}

TEST_F(StageScreenTest, TheGoalPopupShowsTheGoalsAndItsCloseStartsPlay) {
    // Starts the stage directly instead of through Start, which would already have closed the goal
    // popup.
    scene->runner->GameStart(1);
    Step(10);
    ASSERT_TRUE(scene->missionPop->shown());
    EXPECT_EQ(scene->missionPop->title->text(), "Goals");
    Step(30);  // its opening animation
    // The match stays in preparation for as long as the popup is open; only the tap on Play lets
    // it go on to Playing.
    EXPECT_EQ(scene->match->m_MatchState, MatchState::PrepareGame);
    MissionMenu* row = scene->missionPop->missionmenu[0].get();
    EXPECT_TRUE(row->gameObject()->activeSelf());
    EXPECT_EQ(row->miconlist[0]->GetComponent<engine::UISprite>()->spriteName(), "item_01");
    Tap(engine::GameObject::Find("Popup_Manager/MissionPop/Frame/Play"));
    Step(30);
    EXPECT_FALSE(scene->missionPop->shown());
    EXPECT_EQ(scene->match->m_MatchState, MatchState::Playing);
    EXPECT_TRUE(scene->popups->popup_stack.empty());
}

TEST_F(StageScreenTest, StageOnePlaysFromItsGoalPopupToItsEndWithTheHudFollowing) {
    Start(1);
    MatchManager& match = *scene->match;
    int drags = 0;
    // Plays the first legal move found each time. The limit of 40 drags ends the loop even if the
    // stage does not.
    while (match.m_MatchState == MatchState::Playing && drags < 40) {
        const std::vector<matchtest::LegalMove> moves = matchtest::LegalMoves(match);
        ASSERT_FALSE(moves.empty());
        const auto cell = [&](const Board* b) { return std::pair<int, int>(b->X, b->Y); };
        const auto [ax, ay] = cell(moves.front().a);
        const auto [bx, by] = cell(moves.front().b);
        Drag(ax, ay, bx, by);
        ++drags;
        backend->RunUntil([&] { return match.m_MatchState != MatchState::Playing || matchtest::Resting(match); }, 20.0f);
        // The label is compared only while play goes on, because the last move may already have
        // led into the ending.
        if (match.m_MatchState == MatchState::Playing) {
            EXPECT_EQ(hud->MoveLabel->text(), std::to_string(match.m_CSD->limit_Move));
        }
    }
    ASSERT_TRUE(backend->RunUntil(
        [&] { return match.m_MatchState == MatchState::GameClear || match.m_MatchState == MatchState::GameFail; }, 30.0f));
    // Lets the last flights and score changes reach the labels before they are compared with the
    // logic's values.
    backend->StepSeconds(3.0f);
    EXPECT_EQ(hud->ScoreLabel->text(), std::to_string(match.GameScore));
    EXPECT_EQ(Slot(0)->m_Label->text(), std::to_string(scene->mission->List_MsInfo_UI[0].count));
    EXPECT_FALSE(hud->_BonusTimeSkipObj->activeSelf()) << "the skip button goes at the end";
}

}  // namespace
