// The food-truck port (its truck-shop button from stage 100, the way back, the drag
// cursor) and the in-stage reward offers: the balloon's flight, its wait and its reward
// paid once, and the gift box that opens once per play and drops one piece.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "meta/NoticePop.h"
#include "meta/RewardBox.h"
#include "meta/StageItemManager.h"
#include "meta/carport/CarPortManager.h"
#include "meta/carport/CarPortTruck.h"
#include "meta/carport/CursorManager.h"
#include "meta/carport/UI_CarPort.h"
#include "meta/offers/UI_ADPresent.h"
#include "platform/core/InputEvents.h"
#include "platform/ui/UISprite.h"
#include "services/ads_fixture.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/TutorialManager.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/TableDataManager.h"

namespace {

// ---- the port ----

class PortTest : public ::testing::Test {
protected:
    // A fatal assertion here makes gtest skip the test body, so the tests can use scene and game
    // without checking them again.
    void SetUp() override {
        scene = GameScene::LoadNow();
        ASSERT_NE(scene, nullptr);
        game = scene->game.get();
        backend.Step(2);
    }
    gametest::FreshRun run;
    engine::HeadlessBackend backend;
    GameScene* scene = nullptr;
    GameManager* game = nullptr;
};

TEST_F(PortTest, TheTruckShopShowsFromStageHundredAndTheBackKeyLeavesForTheMap) {
    auto* port = dynamic_cast<UI_CarPort*>(scene->carPort.get());
    ASSERT_NE(port, nullptr);
    // 99 and 100 lie on either side of the limit. The stage is set before the port is entered, and
    // each pass goes back to the world map so that the next one is a fresh entry, not a repeat of
    // the same state.
    for (int stage : {99, 100}) {
        StageItemManager::Instance()->TotalnowStage = stage;
        game->SetGameState(GAMESTATE::CarPort);
        backend.Step(1);
        EXPECT_EQ(port->m_carportmanager->m_truckshop->activeSelf(), stage >= 100) << stage;
        game->SetGameState(GAMESTATE::WorldMap);
        backend.Step(1);
    }
    game->SetGameState(GAMESTATE::CarPort);
    backend.Step(1);
    // Posting only queues the key; the frames stepped afterwards deliver it and let the state
    // change.
    engine::InputEvents::PostPlain(engine::InputEventType::BackKey);
    backend.Step(2);
    EXPECT_EQ(game->GetGameState(), GAMESTATE::WorldMap);
}

TEST_F(PortTest, TheCursorStaysInTheMiddleAndDropsTheCarriedTruckWhereItIs) {
    struct Case {
        engine::Vector2 pointer, viewport;
    };
    // The corners come out at the limits, 0.15 to 0.85 across and 0.20 to 0.73 up, while the
    // centre stays 360/720 = 0.5 and 640/1280 = 0.5. Rescaling into that range would put the
    // centre's y at 0.465, so the third case shows that the point is clamped.
    for (const Case& c : {Case{{0, 0}, {0.15f, 0.20f}}, Case{{720, 1280}, {0.85f, 0.73f}}, Case{{360, 640}, {0.5f, 0.5f}}}) {
        const engine::Vector2 v = CursorManager::ViewportPoint(c.pointer, 720, 1280);
        EXPECT_FLOAT_EQ(v.x, c.viewport.x);
        EXPECT_FLOAT_EQ(v.y, c.viewport.y);
    }

    game->SetGameState(GAMESTATE::CarPort);
    backend.Step(2);
    CursorManager* cursor = CursorManager::instance;
    ASSERT_NE(cursor, nullptr);
    EXPECT_FALSE(cursor->SpriteShown());
    auto* manager = CarPortManager::Instance.get();
    engine::GameObject* truckObject = engine::GameObject::Create("Truck", manager->gameObject());
    auto* truck = truckObject->AddComponent<CarPortTruck>();
    // The moving flag together with the inactive object sets up a carried truck. It has to be in
    // the manager's list too, because the release is called without naming a truck.
    truck->m_isFoodTruckMove = true;
    truckObject->SetActive(false);
    manager->m_MyFoodTruckList.emplace_back(truck);

    CursorManager::Set("port_dock");
    EXPECT_TRUE(cursor->SpriteShown());
    // A position away from the origin, so that the truck matching it after the drop proves that it
    // took the cursor's place.
    cursor->transform()->localPosition = engine::Vector3(40, -80, 0);
    cursor->OverlapTruck(0);
    cursor->CursorReleas();  // over a truck: nothing moves
    EXPECT_TRUE(truck->m_isFoodTruckMove);
    cursor->OverlapEnded();
    cursor->CursorReleas();
    EXPECT_FALSE(truck->m_isFoodTruckMove);
    EXPECT_TRUE(truckObject->activeSelf());
    EXPECT_EQ(truck->transform()->localPosition, engine::Vector3(40, -80, 0));
    EXPECT_FALSE(cursor->SpriteShown());
}

// ---- the reward balloon ----

class OffersTest : public ::testing::Test {
protected:
    // The fixture plays the video to its end by default; a derived fixture passes another outcome,
    // which must be fixed before the scene is built.
    explicit OffersTest(engine::StandInAdUnit::Play play = engine::StandInAdUnit::Play::Watch) : ads("admob", play) {}
    void SetUp() override {
        ASSERT_NE(ads.scene, nullptr);
        box = ads.scene->rewardBox.get();
        game = ads.scene->game.get();
        popups = ads.scene->popups.get();
        TableDataManager::Instance()->Load_FreeBoxReward();
        TableDataManager::Instance()->Load_ADPresent();
    }
    // A balloon due at once.
    void Arm() {
        // ReStart comes first because it draws its own count and delay, which the lines below
        // overwrite. A Count of 0 leaves a flight to spend, and the one-second delay is counted
        // from zero.
        box->ReStart();
        box->Count = 0;
        box->m_Time = 0.0f;
        box->m_StartDelayTiem = 1;
    }
    // The index is zero-based, so Boosters(2) reads the third booster, the one saved as MyItem2.
    int Boosters(int i) const { return game->m_GameData.MyItemCnt[static_cast<std::size_t>(i)]; }

    adtest::AdScene ads;
    RewardBox* box = nullptr;
    GameManager* game = nullptr;
    Popup_Manager* popups = nullptr;
};

TEST_F(OffersTest, AboutOneStageInFourteenGetsABalloonAfterAWaitOfHalfAMinuteToTwo) {
    int armed = 0;
    for (int i = 0; i < 1400; ++i) {
        box->ReStart();
        // A Count below MaxCount means that this stage still has a balloon to fly; the other draws
        // start with the count used up.
        if (box->Count < box->MaxCount) ++armed;
        EXPECT_GE(box->m_StartDelayTiem, 30);
        EXPECT_LT(box->m_StartDelayTiem, 120);
    }
    // One in fourteen of 1400 draws is 100 on average, with a standard deviation near 9.6. The
    // bounds lie about four deviations away, so random draws very rarely fail the test.
    EXPECT_GT(armed, 60);
    EXPECT_LT(armed, 140);
    EXPECT_FALSE(box->isPaly);
}

TEST_F(OffersTest, TheBalloonWaitsForAnIdleBoardInPlayAndCrossesInTwentyThreeSeconds) {
    MatchManager* match = ads.scene->match.get();
    Arm();
    ads.scene->tutorial->isTutorial = true;
    // Three seconds outlast the one-second delay, so only the tutorial flag can be holding the
    // balloon back.
    ads.backend.StepSeconds(3.0f);
    EXPECT_FALSE(box->isPaly);  // never while a tutorial page shows
    ads.scene->tutorial->isTutorial = false;
    match->m_MatchState = MatchState::PrepareGame;
    ads.backend.StepSeconds(2.0f);
    EXPECT_FALSE(box->isPaly);  // nor outside play
    match->m_MatchState = MatchState::Playing;
    // The wait has already run out, so a single frame in play is enough to launch.
    ads.backend.Step(1);
    ASSERT_TRUE(box->isPaly);
    // The launch itself uses up the flight and pushes the delay back by the extension.
    EXPECT_EQ(box->Count, 1);
    EXPECT_EQ(box->m_StartDelayTiem, 1 + box->m_ExtensionDelayTiem);

    engine::Transform& carrier = *box->m_ShaftObj->transform();
    EXPECT_FLOAT_EQ(box->m_Start.x, 650.0f);
    EXPECT_FLOAT_EQ(box->m_End.x, -650.0f);
    EXPECT_LE(std::abs(box->m_Start.y), 100.0f);
    EXPECT_LE(std::abs(box->m_End.y), 100.0f);
    // The flight takes 9 s to the centre, rests until 14 s and needs 9 s more to leave, 23 s in
    // all. The checks fall just inside those marks: 9.1, then 13.9, then 23.2 s.
    ads.backend.StepSeconds(9.1f);
    EXPECT_NEAR(carrier.localPosition.x, 0.0f, 1.0f);
    ads.backend.StepSeconds(4.8f);  // it rests until 14 s
    EXPECT_NEAR(carrier.localPosition.x, 0.0f, 1.0f);
    EXPECT_TRUE(box->m_RewardBoxObj->activeSelf());
    ads.backend.StepSeconds(9.3f);
    EXPECT_NEAR(carrier.localPosition.x, -650.0f, 1.0f);
    EXPECT_FALSE(box->m_RewardBoxObj->activeSelf());
    EXPECT_FALSE(box->isPaly);
    ads.backend.StepSeconds(10.0f);
    EXPECT_FALSE(box->isPaly);  // one flight a stage
}

TEST_F(OffersTest, TheBoosterComesFromItsColumnAndAWatchedVideoPaysItOnce) {
    FreeBox lightning;
    lightning.type = FreeBox::BoosterType;
    lightning.kind = "item_01";  // the picture's digits do not choose the booster
    lightning.reward = 1;
    // Item numbers start at 1, so item 3 pays into index 2. Reading the digits of "item_01"
    // instead would pay index 0 and leave the count below unchanged.
    lightning.item = 3;
    box->m_CurrentReward = lightning;
    const int before = Boosters(2);
    box->OnCLickButton();
    ASSERT_TRUE(ads.backend.RunUntil([&] { return popups->IsShown(RewardBox::OfferPopup); }, 2.0f));
    EXPECT_FALSE(box->m_RewardBoxObj->activeSelf());
    std::function<void()> ok = TwoButtonPopup::OKButtonAction;
    ASSERT_TRUE(ok);
    popups->Popup<TwoButtonPopup>(RewardBox::OfferPopup)->OnOKClickButton();
    // The backend says "not finished", then "finished" twice: one booster.
    std::function<void(bool)> reply = ads.ads->_AdEndCallback;
    // The reply is a copy of the callback, so it can be called three times whatever the ads object
    // does with its own.
    ASSERT_TRUE(reply);
    reply(false);
    EXPECT_EQ(Boosters(2), before);
    reply(true);
    reply(true);
    EXPECT_EQ(Boosters(2), before + 1);
    // The default of -1 tells a key that was never written from a stored zero.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyItem2", -1), before + 1);
    EXPECT_TRUE(box->ChshItemEffects[2]->activeSelf());
    // The glow goes 2 s of game time later (the video's own time does not count).
    EXPECT_TRUE(ads.backend.RunUntil([&] { return !box->ChshItemEffects[2]->activeSelf(); }, 6.0f));
}

class OffersSkippedTest : public OffersTest {
protected:
    OffersSkippedTest() : OffersTest(engine::StandInAdUnit::Play::Skip) {}
};

TEST_F(OffersSkippedTest, ACancelledVideoPaysNothingAndDecliningClosesTheOffer) {
    FreeBox gold;
    gold.type = FreeBox::GoldType;
    gold.kind = "ui_icon_gold";
    gold.reward = 100;
    box->m_CurrentReward = gold;
    const int before = game->m_GameData.MyGold;
    // No balloon was launched here, so the flag is set by hand to show that declining clears it.
    box->isPaly = true;
    box->OnCLickButton();
    ASSERT_TRUE(ads.backend.RunUntil([&] { return popups->IsShown(RewardBox::OfferPopup); }, 2.0f));
    popups->Popup<TwoButtonPopup>(RewardBox::OfferPopup)->OnCloseClickButton();
    EXPECT_FALSE(box->isPaly);
    // The first offer must have left the stack, or the next wait could be met by the old popup.
    ASSERT_TRUE(ads.backend.RunUntil([&] { return popups->popup_stack.empty(); }, 2.0f));

    box->OnCLickButton();
    ASSERT_TRUE(ads.backend.RunUntil([&] { return popups->IsShown(RewardBox::OfferPopup); }, 2.0f));
    popups->Popup<TwoButtonPopup>(RewardBox::OfferPopup)->OnOKClickButton();
    // Four seconds leave the skipped video time to end and report before the gold is compared.
    ads.backend.StepSeconds(4.0f);
    EXPECT_EQ(game->m_GameData.MyGold, before);
    EXPECT_FALSE(popups->IsOpen(RewardBox::ResultPopup));
}

// ---- the gift box ----

TEST(GiftBox, IconNamesByTypeAndColour) {
    struct Case {
        ItemType type;
        ColorType color;
        const char* name;
    };
    // The colour gives the two digits (red 01, green 03, orange 06), whose place in the name
    // depends on the type. The rainbow has no colour in its name, and a normal piece has no icon,
    // hence the empty string.
    for (const Case& c : {Case{ItemType::Line_X, ColorType::GREEN, "item_03_Line_X"},
                          Case{ItemType::Butterfly, ColorType::RED, "item_butterfly1_01"},
                          Case{ItemType::Bomb, ColorType::ORANGE, "item_06_Bomb"},
                          Case{ItemType::Rainbow, ColorType::BLUE, "item_rainbow"},
                          Case{ItemType::Normal, ColorType::BLUE, ""}}) {
        EXPECT_EQ(UI_ADPresent::GetItemString(c.type, c.color), c.name);
    }
}

TEST_F(OffersTest, TheGiftBoxOpensOncePerPlayAndDropsOnePiece) {
    MatchManager* match = ads.scene->match.get();
    ads.backend.Step(1);
    ASSERT_TRUE(match->StartGame(1));
    ads.backend.StepSeconds(0.3f);
    // The stage may still be preparing after 0.3 s; the tutorial check is then called directly so
    // that play can begin.
    if (match->m_MatchState == MatchState::PrepareGame) match->TutorialCheck();
    // Counting starts only once the board waits for a move, since pieces still falling and
    // matching could change the number of specials.
    ASSERT_TRUE(ads.backend.RunUntil([&] { return match->m_StepType == StepType::Wait; }, 10.0f));
    auto* gift = popups->Popup<UI_ADPresent>(AdGiftBox::Index);
    ASSERT_NE(gift, nullptr);
    gift->Init();
    gift->AppearADRewardBox();
    EXPECT_TRUE(gift->gameObject()->activeSelf());
    const auto specials = [&] {
        int n = 0;
        for (const Board* cell : match->m_ListBoard) {
            // The existence check must come first, because a cell without an item has nothing to
            // read a type from.
            if (cell->IsItemExist() && cell->m_Item->m_ItemType != ItemType::Normal) ++n;
        }
        return n;
    };
    const int before = specials();

    gift->OnClickBox();
    EXPECT_FALSE(gift->CanUse);
    std::function<void(bool)> reply = ads.ads->_AdEndCallback;
    gift->OnClickBox();  // a second tap while the video plays starts nothing
    ASSERT_TRUE(reply);
    reply(false);  // "not finished": usable again, nothing opens
    EXPECT_TRUE(gift->CanUse);
    EXPECT_FALSE(gift->Opened);
    reply(true);
    reply(true);
    EXPECT_TRUE(gift->Opened);
    ASSERT_TRUE(ads.backend.RunUntil([&] { return specials() == before + 1; }, 5.0f));
    // The extra second would reveal a second piece arriving late from the repeated "finished"
    // reply.
    ads.backend.StepSeconds(1.0f);
    EXPECT_EQ(specials(), before + 1);
    EXPECT_EQ(gift->boxSprite->spriteName(), UI_ADPresent::OpenBoxSpriteName);
    gift->OnClickBox();  // opened: tapping again does nothing
    EXPECT_FALSE(gift->CanUse);
}

}  // namespace
