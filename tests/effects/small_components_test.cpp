// The small animation components: spins, jitters, followers, tween resetters, grid sizes.
#include <gtest/gtest.h>

#include "effects/Follow.h"
#include "effects/GridResizer.h"
#include "effects/Rotate.h"
#include "effects/Shake.h"
#include "effects/UITweenerResetter.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UITweens.h"

using namespace engine;

namespace {

// Steps small components frame by frame and checks where they leave their object's transform,
// tween or grid. Each test gets its own backend from the fixture, at the default frame rate unless
// the test sets one. The grid tests add a builder that fills in a hidden grid and then shows it,
// so the first layout sees the finished settings.
class SmallComponentsTest : public ::testing::Test {
protected:
    HeadlessBackend backend;
};

// 60 degrees a second for 1.5 s is 90: at 24 frames a second, 36 frames of 2.5 degrees. The start
// angle is read after the first frame so that its turn stays out of the sum.
TEST_F(SmallComponentsTest, RotateTurnsAQuarterIn1_5SecondsAtAnyFrameRate) {
    for (std::int64_t fps : {60, 30, 24}) {
        backend.SetFixedStep(1, fps);
        auto* r = GameObject::Create("Spinner")->AddComponent<Rotate>();
        EXPECT_FLOAT_EQ(r->Speed, 60.0f);
        backend.Step();  // its first frame turns it too
        const float start = r->transform()->localEulerAngles.z;
        backend.StepSeconds(1.5f);
        EXPECT_NEAR(r->transform()->localEulerAngles.z - start, 90.0f, 1e-2) << fps;
        GameObject::Destroy(r->gameObject());
    }
}

TEST_F(SmallComponentsTest, ShakeJittersFromWhereItWasMadeAndEndsThere) {
    GameObject* go = GameObject::Create("Icon");
    go->transform()->localPosition = Vector3(5, 5, 0);
    go->AddComponent<Shake>();
    for (int i = 0; i < 20; ++i) {
        backend.Step();
        const Vector3 d = go->transform()->localPosition - Vector3(5, 5, 0);
        EXPECT_GE(std::fabs(d.x), 1.0f);
        EXPECT_LE(std::fabs(d.x), 2.0f);
        EXPECT_GE(std::fabs(d.y), 1.0f);
        EXPECT_LE(std::fabs(d.y), 2.0f);
    }
    go->SetActive(false);
    // Moved while hidden: the shake starts again on show and must still end at (5, 5, 0), the
    // place it had when the component was added, not at this one.
    go->transform()->localPosition = Vector3(-3, 0, 0);
    go->SetActive(true);
    backend.StepSeconds(1.3f);
    EXPECT_EQ(go->transform()->localPosition, Vector3(5, 5, 0));
}

TEST_F(SmallComponentsTest, FollowCopiesTheTargetsWorldPosition) {
    GameObject* target = GameObject::Create("Target");
    auto* f = GameObject::Create("Follower")->AddComponent<Follow>();
    backend.Step();
    EXPECT_EQ(f->transform()->position(), Vector3());
    f->FollowObj = target;
    target->transform()->localPosition = Vector3(2, 3, 0);
    backend.Step();
    EXPECT_EQ(f->transform()->position(), Vector3(2, 3, 0));
}

TEST_F(SmallComponentsTest, TweenResetterWithoutDefaultsOnlyResetsItsTweens) {
    GameObject* go = GameObject::Create("Popup");
    auto* tween = go->AddComponent<TweenScale>();
    tween->from = Vector3(0, 0, 1);
    tween->to = Vector3(1, 1, 1);
    tween->duration = 0.5f;
    auto* resetter = go->AddComponent<UITweenerResetter>();
    resetter->usingDefault = false;
    // Awake has run already, so the list is built again as a scene would have it.
    resetter->Tweeners.clear();
    resetter->Tweeners.emplace_back(tween);
    go->transform()->localPosition = Vector3(4, 0, 0);
    // This runs past the tween's 0.5 s, so the factor of 0 after hiding comes from the reset; the
    // moved position must survive because no defaults are applied.
    backend.StepSeconds(0.6f);
    go->SetActive(false);
    EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.0f);
    EXPECT_EQ(go->transform()->localPosition, Vector3(4, 0, 0));
}

class GridResizerTest : public SmallComponentsTest {
protected:
    GridResizer* Grid(int active, int inactive) {
        GameObject* go = GameObject::Create("Grid");
        go->SetActive(false);
        go->AddComponent<UIGrid>();
        for (int i = 0; i < active + inactive; ++i) {
            GameObject::Create("Cell" + std::to_string(i), go)->SetActive(i < active);
        }
        auto* r = go->AddComponent<GridResizer>();
        r->MaxSize = Vector2(500, 100);
        r->ObjectSize = Vector2(100, 100);
        r->Padding = 10;
        go->SetActive(true);
        return r;
    }
};

// The base width is 100 + 10 = 110, and what the row leaves of 500 is shared out: three cells
// leave 500 - (10 + 330) = 160, or 53.33 each. Five need 560, more than there is, so the width
// stays at 110 and is not cut. With no shown child there is nothing to divide by, and 110 stands.
TEST_F(GridResizerTest, CellsShareTheLeftoverWidthAndNeverDivideByNoChildren) {
    struct Case {
        int active;
        float width;
    };
    for (const Case& c : {Case{3, 110.0f + 160.0f / 3.0f}, Case{5, 110.0f}, Case{0, 110.0f}}) {
        GridResizer* r = Grid(c.active, 1);
        EXPECT_NEAR(r->target->cellWidth, c.width, 1e-3) << c.active;
        EXPECT_EQ(r->activeChildCount, c.active);
        GameObject::Destroy(r->gameObject());
        backend.Step();
    }
}

TEST_F(GridResizerTest, AChildShownOrHiddenLaysTheGridOutAgain) {
    GridResizer* r = Grid(3, 1);
    // Child 3 is the hidden cell; showing it is enough, as the grid picks up the change by itself
    // within a frame.
    r->transform()->GetChild(3)->gameObject()->SetActive(true);
    backend.Step();
    EXPECT_EQ(r->activeChildCount, 4);
    EXPECT_NEAR(r->target->cellWidth, 122.5f, 1e-3);  // 110 + (500 - (10 + 440)) / 4
    EXPECT_EQ(r->Childs.size(), 4u);
}

}  // namespace
