// The map's decorations and rewards: motion paths and their followers, drifting clouds, the
// gold-box banner, the gold box's opening and the break animation of a stage button.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../shell/game_fixture.h"
#include "effects/objanim/SimpleAnimationSequence.h"
#include "meta/StageItemManager.h"
#include "meta/map/AddUITextList.h"
#include "meta/map/BreakableStage.h"
#include "meta/map/Cloud.h"
#include "meta/map/GoldBox.h"
#include "meta/map/MapFlow.h"
#include "meta/map/MotionPath.h"
#include "meta/map/UI_GoldBoxBanner.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Log.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextList.h"
#include "shell/GameLibrary.h"
#include "shell/GameManager.h"
#include "storage/TableDataManager.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Each test starts with its own headless backend, the game library registered, a fixed random seed
// and a bare GameManager. The tests then build just the objects they need, step frames and read
// the components' public state. The backend is made before the first GameObject, and TearDown
// destroys it, so a test must not keep object pointers beyond its own body.
class MapDecorTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend = std::make_unique<engine::HeadlessBackend>();
        GameLibrary::Register();
        engine::Random::InitState(3);
        root = GameObject::Create("GameManager")->AddComponent<GameManager>();
    }
    void TearDown() override { backend.reset(); }
    // Seconds become frames at 60 per second. The added 0.5 rounds to the nearest frame: 1.2
    // seconds may come out as 71.99 in float and would otherwise be cut to 71 instead of 72.
    void Run(float seconds) { backend->Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    gametest::FreshRun run;
    std::unique_ptr<engine::HeadlessBackend> backend;
    GameManager* root = nullptr;
};

TEST_F(MapDecorTest, APathOfOnePointIsTheDefaultLineAndTruckPointsShiftBySide) {
    auto* path = GameObject::Create("Path")->AddComponent<MotionPath>();
    EXPECT_EQ(path->controlPoints, (std::vector<Vector3>{{0, 0, -5}, {0, 0, 5}}));
    EXPECT_NEAR(path->length(), 10.0f, 0.01f);
    EXPECT_NEAR(path->PointOnNormalizedPath(0.5f).z, 0.0f, 0.05f);

    GameObject* go = GameObject::Create("Road");
    go->SetActive(false);
    auto* road = go->AddComponent<MotionPath>();
    // The points are set while the object is inactive, so the path is first built from these
    // three. In the truck points, x 220 moves right by 140 to 360, while 220.5 moves left by 140
    // to 80.5 and its y rises by 30.
    road->controlPoints = {{220, 0, 0}, {220.5f, 100, 0}, {0, 200, 0}};
    go->SetActive(true);
    EXPECT_FLOAT_EQ(road->truckPoints[0].x, 360.0f);
    EXPECT_FLOAT_EQ(road->truckPoints[1].x, 80.5f);
    EXPECT_FLOAT_EQ(road->truckPoints[1].y, 130.0f);
    EXPECT_FALSE(road->looping);

    // The last point repeats the first, which is what makes the path looping. Changed points take
    // effect through Rebuild, and the lookup curve must still cover exactly 0 to 1.
    road->controlPoints = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 0, 0}};
    road->Rebuild();
    EXPECT_TRUE(road->looping);
    EXPECT_EQ(road->xLUT.keys().front().time, 0.0f);
    EXPECT_EQ(road->xLUT.keys().back().time, 1.0f);
}

TEST_F(MapDecorTest, ABackwardLoopingFollowerWrapsAndFacesBack) {
    auto* path = GameObject::Create("Path")->AddComponent<MotionPath>();
    path->controlPoints = {{0, 0, 0}, {10, 0, 0}};
    path->Init();
    path->Rebuild();
    GameObject* go = GameObject::Create("Truck");
    auto* follow = go->AddComponent<FollowMotionPath>();
    follow->motionPath = path;
    // The path is 10 units long and one fixed step moves the follower 0.1 units, which is 0.01 of
    // uv. The negative speed subtracts it.
    follow->speed = -5.0f;
    follow->loop = true;
    follow->startPosition = 0.01f;
    backend->Step();
    follow->FixedUpdate();  // 0.01 - 0.01: just below 0 wraps to just below 1
    follow->FixedUpdate();
    EXPECT_GT(follow->uv, 0.9f);
    EXPECT_LT(follow->uv, 1.0f);
    EXPECT_LT(follow->forward().x, 0.0f);  // against the path's direction

    // Without a loop it stops past the end.
    follow->loop = false;
    // Ten times faster, a step is 0.1 of uv, so a follower near the end passes 1 almost at once
    // and disables itself. The limit of 20 only keeps a failing test from running forever.
    follow->speed = 50.0f;
    for (int i = 0; i < 20 && follow->enabled(); ++i) follow->FixedUpdate();
    EXPECT_FALSE(follow->enabled());
}

TEST_F(MapDecorTest, ACloudDriftsSevenHundredUnitsInItsWholeLife) {
    GameObject* go = GameObject::Create("Cloud");
    for (int i = 0; i < 3; ++i) GameObject::Create("C" + std::to_string(i), go);
    auto* cloud = go->AddComponent<Cloud>();
    const float x0 = go->transform()->localPosition.x;
    // The cloud is shown for 5000 frames in total, with 100 hidden frames in between. The distance
    // must still be the full one, so hiding may neither restart the drift nor add to it. The check
    // uses fabs because either direction is accepted.
    backend->Step(1000);
    go->SetActive(false);
    backend->Step(100);
    go->SetActive(true);
    backend->Step(4000);
    EXPECT_NEAR(std::fabs(go->transform()->localPosition.x - x0), Cloud::DriftDistance, 0.5f);
    EXPECT_NEAR(cloud->nowpos, Cloud::DriftDistance, 0.2f);
    int shown = 0;
    for (engine::Transform* c : go->transform()->children()) shown += c->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_GE(shown, 2);
}

TEST_F(MapDecorTest, AGoldBoxRowPaysGoldOrACharacterOnce) {
    StageItemManager* list = StageItemManager::Instance();
    list->StageAvailable = [](int) { return true; };
    // The stage index counts from 0 and the table's second column from 1, so index 4 matches a row
    // with 5. The row with 9 further down matches nothing.
    root->m_GameData.CurrentStage = 4;
    list->Init();
    auto& rows = TableDataManager::Instance()->m_GoldBoxStage;
    GameObject* go = GameObject::Create("Banner");
    auto* banner = go->AddComponent<UI_GoldBoxBanner>();
    banner->ClosedGoldBox = GameObject::Create("Closed", go);
    banner->OpendGoldBox = GameObject::Create("Open", go);

    struct Case {
        int gold;
        bool isGold;
    };
    // A positive amount is gold, 10 + 150 = 160. The negative one, -2, gives character 2 and
    // leaves the gold at 10.
    for (Case c : {Case{150, true}, Case{-2, false}}) {
        rows = {{1, 5, c.gold}};
        root->m_GameData.MyGold = 10;
        // Starts as the opposite of the expected value, so the check fails if the callback never
        // runs.
        bool checkedGold = !c.isGold;
        int checkedValue = 0, ended = 0;
        banner->CheckGoldBoxReward(true, [&](bool g, int v) { checkedGold = g, checkedValue = v; }, [&](int v) { ended = v; });
        EXPECT_EQ(checkedGold, c.isGold);
        EXPECT_EQ(checkedValue, c.gold);
        EXPECT_TRUE(rows.empty());  // it pays once
        // The first callback has already answered inside the call; the second is checked only
        // after these frames.
        backend->Step(3);
        EXPECT_EQ(ended, c.gold);
        EXPECT_TRUE(banner->OpendGoldBox->activeSelf());
        EXPECT_EQ(root->m_GameData.MyGold, c.isGold ? 160 : 10);
        if (!c.isGold) {
            EXPECT_TRUE(root->m_GameData.GetHasCharacter(2));
        }
    }
    // No row at the newest stage: neither callback.
    rows = {{1, 9, 100}};
    bool called = false;
    banner->CheckGoldBoxReward(true, [&](bool, int) { called = true; }, [&](int) { called = true; });
    EXPECT_FALSE(called);
}

TEST_F(MapDecorTest, AGoldBoxThatNeverHearsItsOpeningEndStillOpens) {
    GameObject* go = GameObject::Create("Box");
    auto* box = go->AddComponent<GoldBox>();
    GameObject* open = GameObject::Create("Open");
    open->SetActive(false);
    open->AddComponent<OpenGoldBox>();
    box->OpenGoldBox = open;
    // Starting the opening locks the map's touch. No animation here reports an end, so only the
    // fallback time can swap the box for the opened one, and the popup delay then hides that and
    // unlocks the touch.
    box->openAniSetting();
    EXPECT_FALSE(MapFlow::Get().m_isTouch());
    Run(GoldBox::OpenFallbackSeconds + 0.2f);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(open->activeSelf());
    Run(OpenGoldBox::PopupDelay + 0.2f);
    EXPECT_TRUE(MapFlow::Get().m_isTouch());
    EXPECT_FALSE(open->activeSelf());
}

TEST_F(MapDecorTest, ABreakRunsOncePerInitAndReportsItsEnd) {
    GameObject* go = GameObject::Create("Break");
    auto* breaker = go->AddComponent<BreakableStage>();
    breaker->BreakBoard = GameObject::Create("Board", go);
    GameObject* button = GameObject::Create("Button");
    breaker->Init(button);
    int done = 0;
    breaker->Run([&done] { ++done; });
    engine::Log::Capture log;
    // A second Run without a new Init is refused with a log line, and its callback is dropped:
    // done is 1 after the delay, not 2.
    breaker->Run([&done] { ++done; });
    EXPECT_TRUE(log.Contains("BreakableStage is not clean."));
    Run(breaker->PreDelay + 0.1f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(breaker->BreakBoard->activeSelf());
    Run(breaker->BrokenDelay + 0.1f);
    EXPECT_FALSE(go->activeSelf());

    // Hidden before the break, it still reports.
    breaker->Init(button);
    breaker->Run([&done] { ++done; });
    // The report comes from the hiding itself, since no frame is stepped before the check.
    go->SetActive(false);
    EXPECT_EQ(done, 2);
}

TEST_F(MapDecorTest, ATextListFillerListsItsTextEachTimeItShows) {
    GameObject* go = GameObject::Create("Notes");
    auto* label = GameObject::Create("Text", go)->AddComponent<engine::UILabel>();
    label->fontSize = 20;
    label->overflow = engine::UILabelOverflow::ClampContent;
    label->SetDimensions(400, 400);
    label->SetText("Hello");
    auto* list = go->AddComponent<engine::UITextList>();
    list->textLabel = label;
    // The filler comes last, when the label has its text and the list knows its label. Three lines
    // at size 20 fit easily into the height of 400, so clamping cuts none of them.
    go->AddComponent<AddUITextList>();  // active: the creation and the showing
    backend->Step();
    EXPECT_EQ(label->text(), "Hello\nHello");
    go->SetActive(false);
    go->SetActive(true);
    backend->Step();
    EXPECT_EQ(label->text(), "Hello\nHello\nHello");
}

}  // namespace
