// The scroll view and its spring mover: flicks glide and stop once, drags begun on row
// buttons scroll without clicking, the wheel feeds the glide, the ends spring back, and
// the absolute move and the spring move the clip with the content.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Collider2D.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISpringPanel.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

class ScrollTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        list = Node("List", root);
        auto* clip = list->AddComponent<UIPanel>();
        clip->SetDepth(1);
        clip->clipping = UIClipping::SoftClip;
        clip->SetClipRegion({0, 0}, {600, 1000});
        view = list->AddComponent<UIScrollView>();
        // Twenty rows of 100, the first against the window's top edge (500).
        for (int i = 0; i < 20; ++i) {
            UISprite* s = Sprite("Row" + std::to_string(i), list, "white", 580, 100, 1, {0, 450.0f - 100.0f * i, 0});
            s->gameObject()->AddComponent<BoxCollider2D>();
            auto* b = s->gameObject()->AddComponent<UIButton>();
            b->onClick.push_back(EventDelegate([this](GameObject* go) { clicked.push_back(go->name()); }));
            rows.push_back(s->gameObject());
        }
        UISystem::LayoutNow();
        view->onStoppedMoving.Add([this] { ++stops; });
        view->onCustomMomentumMove.Add([this](float speed) { speeds.push_back(speed); });
        view->onMomentumMove.Add([this] { ++momentumMoves; });
    }
    float Y() const { return list->transform()->localPosition.y; }
    // A drag of the pointer from `from` by `dy` pixels a frame, then a release; returns
    // where the drag had taken the list.
    float Flick(Vector2 from, float dy, int frames) {
        backend->PointerDown(from);
        backend->Step();
        for (int i = 1; i <= frames; ++i) {
            backend->PointerMove(from + Vector2(0, dy * static_cast<float>(i)));
            backend->Step();
        }
        const float dragged = Y();
        backend->PointerUp(from + Vector2(0, dy * static_cast<float>(frames)));
        backend->Step();
        return dragged;
    }
    bool SettleWithin(float seconds) {
        return backend->RunUntil([this] { return !view->isMoving(); }, seconds);
    }

    GameObject* list = nullptr;
    UIScrollView* view = nullptr;
    std::vector<GameObject*> rows;
    std::vector<std::string> clicked;
    std::vector<float> speeds;
    int stops = 0;
    int momentumMoves = 0;
};

}  // namespace

TEST_F(ScrollTest, AFlickGlidesSlowerAndSlowerAndStopsWithOneStoppedNotification) {
    const float released = Flick(ScreenOf(rows[5]), 40.0f, 5);
    EXPECT_NEAR(released, 160.0f, 0.01f);  // with the pointer, from where it passed the threshold
    ASSERT_TRUE(SettleWithin(5.0f));
    EXPECT_EQ(stops, 1);
    EXPECT_GT(Y(), released + 100.0f);  // it glided on upward
    ASSERT_GE(speeds.size(), 10u);
    EXPECT_GT(speeds.front(), 1000.0f);
    for (std::size_t i = 1; i < speeds.size(); ++i) EXPECT_LT(speeds[i], speeds[i - 1]);
    EXPECT_EQ(static_cast<int>(speeds.size()), momentumMoves);
    EXPECT_TRUE(clicked.empty());
    // The clip moved the other way: the window stays on screen.
    EXPECT_FLOAT_EQ(view->panel()->clipCenter.y, -Y());
    backend->Step(60);
    EXPECT_EQ(stops, 1);
}

TEST_F(ScrollTest, ADragStartedOnARowButtonScrollsAndClicksNothingWhileATapClicks) {
    const Vector2 at = ScreenOf(rows[3]);
    backend->PointerDown(at);
    backend->Step();
    EXPECT_TRUE(rows[3]->GetComponent<UIButton>()->isPressed());
    for (int i = 1; i <= 6; ++i) {
        backend->PointerMove(at + Vector2(0, 25.0f * i));
        backend->Step();
    }
    EXPECT_FALSE(rows[3]->GetComponent<UIButton>()->isPressed());  // let go as the drag began
    // Holding still before the release leaves no glide.
    backend->Step(10);
    backend->PointerUp(at + Vector2(0, 150));
    backend->Step();
    EXPECT_NEAR(Y(), 125.0f, 1.0f);
    ASSERT_TRUE(SettleWithin(1.0f));
    EXPECT_NEAR(Y(), 125.0f, 1.0f);
    EXPECT_TRUE(clicked.empty());
    // Over the row the pointer is on now, a tap clicks it.
    backend->PointerDown(at);
    backend->PointerUp(at);
    backend->Step();
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0], "Row4");  // the rows moved up by 125 under the pointer
}

TEST_F(ScrollTest, TheWheelOverARowFeedsTheGlide) {
    const Vector2 mid(360, 640);  // over whichever row is in the window's middle
    backend->Wheel(mid, -1.0f);  // toward the user: what is below comes up
    backend->Step();
    ASSERT_TRUE(SettleWithin(3.0f));
    const float oneNotch = Y();
    EXPECT_GT(oneNotch, 40.0f);
    EXPECT_EQ(stops, 1);
    backend->Wheel(mid, -2.0f);
    backend->Step();
    ASSERT_TRUE(SettleWithin(3.0f));
    EXPECT_NEAR(Y() - oneNotch, 2.0f * oneNotch, oneNotch * 0.1f);
    backend->Wheel(mid, 3.0f);
    backend->Step();
    ASSERT_TRUE(SettleWithin(3.0f));
    EXPECT_NEAR(Y(), 0.0f, 1.0f);
    EXPECT_EQ(stops, 3);
}

TEST_F(ScrollTest, PulledPastTheTopTheListSpringsBackBeforeItStops) {
    const Vector2 at = ScreenOf(rows[0]);
    backend->PointerDown(at);
    backend->Step();
    for (int i = 1; i <= 8; ++i) {
        backend->PointerMove(at - Vector2(0, 30.0f * i));
        backend->Step();
    }
    // Past the end the content follows at half the pointer's speed.
    EXPECT_LT(Y(), -80.0f);
    EXPECT_GT(Y(), -170.0f);
    backend->PointerUp(at - Vector2(0, 240));
    backend->Step();
    ASSERT_TRUE(SettleWithin(3.0f));
    EXPECT_NEAR(Y(), 0.0f, 0.5f);
    EXPECT_EQ(stops, 1);
    EXPECT_FLOAT_EQ(view->panel()->clipCenter.y, -Y());
}

TEST_F(ScrollTest, AbsoluteMovesAndTheSpringMoveTheClipWithTheContent) {
    int moves = 0;
    view->onClipMove.Add([&] { ++moves; });
    view->MoveCustom({0, 300, 0});
    EXPECT_FLOAT_EQ(Y(), 300.0f);
    EXPECT_FLOAT_EQ(view->panel()->clipCenter.y, -300.0f);
    EXPECT_EQ(moves, 1);
    // Row 2 is above the window now (on screen, cut away by the clip): it takes no touch.
    backend->PointerDown(ScreenOf(rows[2]));
    backend->PointerUp(ScreenOf(rows[2]));
    backend->Step();
    EXPECT_TRUE(clicked.empty());

    UISpringPanel* spring = view->spring();
    EXPECT_FALSE(spring->enabled());
    int finished = 0;
    spring->onFinished.Add([&] { ++finished; });
    spring->Begin({0, 800, 0});
    backend->Step(6);
    const float halfway = Y();
    EXPECT_GT(halfway, 300.0f);
    EXPECT_LT(halfway, 800.0f);
    spring->SetEnabled(false);  // disabled: it stops where it is
    backend->Step(30);
    EXPECT_FLOAT_EQ(Y(), halfway);
    spring->SetEnabled(true);
    ASSERT_TRUE(backend->RunUntil([&] { return !spring->enabled(); }, 3.0f));
    EXPECT_FLOAT_EQ(Y(), 800.0f);
    EXPECT_FLOAT_EQ(view->panel()->clipCenter.y, -800.0f);
    EXPECT_EQ(finished, 1);
    // A press stops a running spring.
    spring->Begin({0, 0, 0});
    backend->Step(2);
    backend->PointerDown(ScreenOf(rows[12]));
    backend->Step();
    EXPECT_FALSE(spring->enabled());
}
