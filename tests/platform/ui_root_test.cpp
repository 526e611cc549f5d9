// The UI root's fit rules and the anchors at phone, large phone and wide window sizes, and
// what the layout pass of every frame keeps up to date: anchored places, click areas.
#include <gtest/gtest.h>
#include <utility>

#include "platform/input/Collider2D.h"
#include "platform/ui/UIAnchor.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

class UiRootTest : public ui_test::UiFixture {
protected:
    GameObject* Anchored(const std::string& name, UIAnchorSide side, Vector2 pixelOffset, Vector2 relative = {}) {
        GameObject* go = Node(name, root);
        auto* a = go->AddComponent<UIAnchor>();
        a->side = side;
        a->pixelOffset = pixelOffset;
        a->relativeOffset = relative;
        return go;
    }
};

struct FitCase {
    int w, h;
    bool fitsHeight;
    float activeHeight;
    Vector2 topRight;  // screen point of an anchor 40 px in from the top-right corner
};

TEST_F(UiRootTest, FitsWidthOnPhonesAndHeightOnListedWideAspects) {
    GameObject* corner = Anchored("Corner", UIAnchorSide::TopRight, {-40, -40});
    const FitCase cases[] = {
        {720, 1280, false, 1280.0f, {680, 1240}},
        {1080, 1920, false, 1280.0f, {1020, 1860}},  // same layout, 1.5 screen pixels per virtual one
        {1280, 960, true, 1280.0f, {1250, 930}},     // 4:3: the whole height shows, the width grows
        {960, 1280, true, 1280.0f, {920, 1240}},     // 3:4
        {1280, 1024, false, 576.0f, {1280 - 40 * 1280 / 720.0f, 1024 - 40 * 1280 / 720.0f}},  // 5:4 is not listed
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Screen(c.w, c.h);
        EXPECT_EQ(uiRoot->fitsHeight(), c.fitsHeight);
        EXPECT_NEAR(uiRoot->activeHeight(), c.activeHeight, 0.01f);
        EXPECT_NEAR(uiRoot->activeWidth(), c.activeHeight * c.w / c.h, 0.01f);
        const Vector2 at = ScreenOf(corner);
        EXPECT_NEAR(at.x, c.topRight.x, 0.05f);
        EXPECT_NEAR(at.y, c.topRight.y, 0.05f);
    }
}

TEST_F(UiRootTest, AdaptiveSizeOverridesTheFit) {
    uiRoot->adaptiveSize = 0.00176f;  // the tall-screen setting: 1136 virtual pixels high
    Screen(720, 1600);
    EXPECT_NEAR(uiRoot->activeHeight(), 2.0f / 0.00176f, 0.01f);
    // A 100-pixel widget then takes 1600 / 1136.4 screen pixels per virtual one.
    UISprite* s = Sprite("Box", root, "white", 100, 100);
    Vector3 c[4];
    s->GetWorldCorners(c);
    const Vector3 a = uiCamera->WorldToScreenPoint(c[0]), b = uiCamera->WorldToScreenPoint(c[2]);
    EXPECT_NEAR(b.y - a.y, 100.0f * 1600.0f / (2.0f / 0.00176f), 0.01f);
}

TEST_F(UiRootTest, AnchorsPinGroupsToEdgesWithRelativeOffsets) {
    GameObject* top = Anchored("Top", UIAnchorSide::Top, {}, {0.0f, -0.02f});
    GameObject* bottomLeft = Anchored("BottomLeft", UIAnchorSide::BottomLeft, {30, 20});
    GameObject* inTop = Node("Stage", top, {-200, -50});  // a group member moves with its anchor
    for (Vector2 size : {Vector2(720, 1280), Vector2(1080, 1920), Vector2(1280, 960)}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        Screen(static_cast<int>(size.x), static_cast<int>(size.y));
        const float px = size.y / 1280.0f;  // screen pixels per virtual pixel (height fits in all three)
        EXPECT_NEAR(ScreenOf(top).x, size.x / 2, 0.05f);
        EXPECT_NEAR(ScreenOf(top).y, size.y * 0.98f, 0.05f);
        EXPECT_NEAR(ScreenOf(inTop).x, size.x / 2 - 200 * px, 0.05f);
        EXPECT_NEAR(ScreenOf(inTop).y, size.y * 0.98f - 50 * px, 0.05f);
        EXPECT_NEAR(ScreenOf(bottomLeft).x, 30 * px, 0.05f);
        EXPECT_NEAR(ScreenOf(bottomLeft).y, 20 * px, 0.05f);
    }
    // The layout pass of every frame keeps them pinned after a resize.
    backend->SetScreenSize(720, 1280);
    backend->Step();
    EXPECT_NEAR(ScreenOf(top).y, 1280 * 0.98f, 0.05f);
}

TEST_F(UiRootTest, AnchorsFollowTheirParentAndUndoMovesOfTheirOwn) {
    GameObject* group = Node("Group", root);
    GameObject* pinned = Node("Pinned", group);
    auto* a = pinned->AddComponent<UIAnchor>();
    a->side = UIAnchorSide::BottomLeft;
    a->pixelOffset = {30, 20};
    Screen(720, 1280);
    const Vector2 at = ScreenOf(pinned);
    EXPECT_NEAR(at.x, 30.0f, 0.05f);
    EXPECT_NEAR(at.y, 20.0f, 0.05f);
    // The parent moves and scales: the next pass puts the anchor back on its corner.
    group->transform()->localPosition = {100, 50, 0};
    group->transform()->localScale = {2, 2, 1};
    backend->Step();
    EXPECT_NEAR(ScreenOf(pinned).x, at.x, 0.05f);
    EXPECT_NEAR(ScreenOf(pinned).y, at.y, 0.05f);
    // Someone moves the anchored object itself: the same.
    pinned->transform()->localPosition = {-300, 400, 0};
    backend->Step();
    EXPECT_NEAR(ScreenOf(pinned).x, at.x, 0.05f);
    EXPECT_NEAR(ScreenOf(pinned).y, at.y, 0.05f);
    // Put under another group (placed elsewhere) keeping its local place, and with the old
    // group moved back to where it was: pinned again each time.
    GameObject* other = Node("Other", root);
    other->transform()->localPosition = {-80, 120, 0};
    pinned->transform()->SetParent(other->transform(), false);
    backend->Step();
    EXPECT_NEAR(ScreenOf(pinned).x, at.x, 0.05f);
    EXPECT_NEAR(ScreenOf(pinned).y, at.y, 0.05f);
    pinned->transform()->SetParent(group->transform(), false);
    group->transform()->localPosition = {};
    group->transform()->localScale = {1, 1, 1};
    backend->Step();
    EXPECT_NEAR(ScreenOf(pinned).x, at.x, 0.05f);
    EXPECT_NEAR(ScreenOf(pinned).y, at.y, 0.05f);
}

// A camera carried by an anchored object: anchors placed after that one in the same pass
// pin to where the camera is now, also when an earlier anchor used it before it moved.
TEST_F(UiRootTest, AnchorsLaterInThePassSeeACameraMovedByAnEarlierOne) {
    Camera* carried = MakeCamera("Carried", 0, 0, 2.0f);
    GameObject* early = Node("Early", nullptr);
    auto* before = early->AddComponent<UIAnchor>();
    before->uiCamera = carried;
    before->side = UIAnchorSide::TopRight;
    GameObject* carrier = Node("Carrier", nullptr);
    auto* mover = carrier->AddComponent<UIAnchor>();
    mover->uiCamera = uiCamera;
    mover->side = UIAnchorSide::TopRight;
    carried->transform()->SetParent(carrier->transform(), false);
    GameObject* follower = Node("Follower", nullptr);
    auto* after = follower->AddComponent<UIAnchor>();
    after->uiCamera = carried;
    after->side = UIAnchorSide::BottomLeft;
    for (const auto& [w, h] : {std::pair{720, 1280}, std::pair{1280, 720}}) {
        carrier->transform()->localPosition = {};
        Screen(w, h);
        const Rect now = carried->worldRect();
        EXPECT_NE(now.xMin(), -2.0f * carried->aspect());  // the camera did move
        EXPECT_EQ(follower->transform()->localPosition.x, now.xMin());
        EXPECT_EQ(follower->transform()->localPosition.y, now.yMin());
    }
}

TEST_F(UiRootTest, ClickAreasFollowTheirWidgetWhenTheColliderComesLaterOrAgain) {
    UISprite* button = Sprite("Button", root, "btn", 200, 80);
    button->SetPivot(UIPivot::BottomLeft);
    backend->Step();  // a pass with no collider on the object
    auto* box = button->gameObject()->AddComponent<BoxCollider2D>();
    backend->Step();
    EXPECT_EQ(box->size, Vector2(200, 80));
    EXPECT_EQ(box->offset, Vector2(100, 40));
    button->SetDimensions(120, 60);
    backend->Step();
    EXPECT_EQ(box->size, Vector2(120, 60));
    // The collider goes and a new one comes: the new one is sized, the old one is not touched.
    GameObject::Destroy(box);
    backend->Step();
    auto* again = button->gameObject()->AddComponent<BoxCollider2D>();
    backend->Step();
    EXPECT_EQ(again->size, Vector2(120, 60));
    // A copy of the button sizes its own collider.
    GameObject* copy = GameObject::Instantiate(button->gameObject(), root, true);
    copy->GetComponent<UISprite>()->SetDimensions(50, 40);
    backend->Step();
    EXPECT_EQ(copy->GetComponent<BoxCollider2D>()->size, Vector2(50, 40));
    EXPECT_EQ(again->size, Vector2(120, 60));
}

TEST_F(UiRootTest, AnchorsTakeTheirPixelOffsetInTheUnitsOfTheRootTheyAreUnderNow) {
    Screen(720, 1280);
    GameObject* loose = Node("Loose", nullptr);  // no root above: offsets in world units
    GameObject* pinned = Node("Pinned", loose);
    auto* a = pinned->AddComponent<UIAnchor>();
    a->side = UIAnchorSide::BottomLeft;
    a->pixelOffset = {30, 20};
    backend->Step();
    const float unit = uiRoot->unitScale();
    const Vector3 bottomLeft(uiCamera->worldRect().xMin(), uiCamera->worldRect().yMin(), 0.0f);
    EXPECT_NEAR(pinned->transform()->position().x, bottomLeft.x + 30.0f, 1e-4f);
    // Put under the root: the offset is in virtual pixels from the next pass on.
    loose->transform()->SetParent(root->transform(), false);
    backend->Step();
    EXPECT_NEAR(pinned->transform()->position().x, bottomLeft.x + 30.0f * unit, 1e-4f);
    EXPECT_NEAR(pinned->transform()->position().y, bottomLeft.y + 20.0f * unit, 1e-4f);
    // Out again, and then a root made on its own parent.
    loose->transform()->SetParent(nullptr, false);
    backend->Step();
    EXPECT_NEAR(pinned->transform()->position().x, bottomLeft.x + 30.0f, 1e-4f);
    auto* own = loose->AddComponent<UIRoot>();
    backend->Step();
    EXPECT_NEAR(pinned->transform()->position().x, bottomLeft.x + 30.0f * own->transform()->lossyScale().x, 1e-4f);
}

TEST_F(UiRootTest, ClickAreasAreFittedAgainEveryPassAndWhenTheirWidgetIsShownAgain) {
    UISprite* button = Sprite("Button", root, "btn", 200, 80);
    auto* box = button->gameObject()->AddComponent<BoxCollider2D>();
    backend->Step();
    // Written by someone else: the next pass fits it to the widget again.
    box->size = {1, 1};
    backend->Step();
    EXPECT_EQ(box->size, Vector2(200, 80));
    // Hidden, resized and changed while hidden, shown again: fitted again.
    button->gameObject()->SetActive(false);
    backend->Step();
    button->SetDimensions(64, 32);
    box->size = {1, 1};
    backend->Step();
    EXPECT_EQ(box->size, Vector2(1, 1));  // a hidden widget fits nothing
    button->gameObject()->SetActive(true);
    backend->Step();
    EXPECT_EQ(box->size, Vector2(64, 32));
    // A widget that stops fitting its click area leaves it as it is.
    button->autoResizeBoxCollider = false;
    box->size = {5, 5};
    backend->Step();
    EXPECT_EQ(box->size, Vector2(5, 5));
}

}  // namespace
