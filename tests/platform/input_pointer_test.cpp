// Pointer routing: the nearest collider under the pointer receives it, UI before world.
#include <gtest/gtest.h>

#include "platform/input/Collider2D.h"
#include "render_fixture.h"

using namespace engine;

namespace {

// Counts the pointer hooks its object receives.
class PointerProbe : public Component {
public:
    int downs = 0, ups = 0, enters = 0;

protected:
    void OnPointerDown(const PointerEvent&) override { ++downs; }
    void OnPointerUp(const PointerEvent&) override { ++ups; }
    void OnPointerEnter(const PointerEvent&) override { ++enters; }
};

class PointerTest : public render_test::EngineFixture {
protected:
    // The collider type defaults to a box. The probe goes on the same object, which lets a test
    // get from the returned collider to its counts.
    template <class C = BoxCollider2D>
    C* MakeCollider(const std::string& name, Vector3 at, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform()->localPosition = at;
        go->SetLayer(layer);
        go->AddComponent<PointerProbe>();
        return go->AddComponent<C>();
    }
    static int Downs(Component* c) { return c->GetComponent<PointerProbe>()->downs; }
};

TEST_F(PointerTest, NearestColliderWinsAndDisabledOrInactiveOnesAreIgnored) {
    Camera* cam = MakeCamera("Cam");
    auto* back = MakeCollider("back", {0, 0, 1.0f});
    auto* front = MakeCollider("front", {0, 0, -1.0f});
    auto* disabledNearest = MakeCollider("disabled", {0, 0, -5.0f});
    // This switches off just the collider, while the next one has its whole object inactive. At z
    // -5 and -6 both are nearer than the front one, so either would win if it were not passed
    // over.
    disabledNearest->SetEnabled(false);
    auto* inactiveNearest = MakeCollider("inactive", {0, 0, -6.0f});
    inactiveNearest->gameObject()->SetActive(false);
    Vector2 centre(360, 640);
    // Smaller z is nearer: front at -1 beats back at 1.
    EXPECT_EQ(PointerRouter::HitTest(centre), front->gameObject());

    // Press and release are both sent before the step, and a single frame must deliver the two of
    // them.
    backend->PointerDown(centre);
    backend->PointerUp(centre);
    backend->Step();
    EXPECT_EQ(Downs(front), 1);
    EXPECT_EQ(front->GetComponent<PointerProbe>()->ups, 1);
    // The pointer also lies over this one, but the press goes to the winner alone and does not
    // pass through.
    EXPECT_EQ(Downs(back), 0);
    EXPECT_EQ(Downs(disabledNearest), 0);

    front->SetEnabled(false);
    EXPECT_EQ(PointerRouter::HitTest(centre), back->gameObject());
    // Equal z: the one created last wins.
    auto* twin = MakeCollider("twin", {0, 0, 1.0f});
    EXPECT_EQ(PointerRouter::HitTest(centre), twin->gameObject());
    // Outside every collider: nothing.
    EXPECT_EQ(PointerRouter::HitTest({700, 1200}), nullptr);
    (void)cam;
}

TEST_F(PointerTest, ShapesFollowTheTransformAndOffset) {
    MakeCamera("Cam");
    auto* box = MakeCollider("box", {1, 1, 0});
    // The offset is scaled along with the size. The centre moves to x 1 + 0.5 * 2 = 2 and the half
    // width is 0.72, so the box covers x 1.28 to 2.72 and y 0.64 to 1.36.
    box->size = Vector2(0.72f, 0.72f);
    box->offset = Vector2(0.5f, 0);
    box->transform()->localScale = Vector3(2, 1, 1);  // 1.44 wide, offset 1 unit to the right
    auto* circle = MakeCollider<CircleCollider2D>("circle", {-2, -2, 0});
    // The point (-2.3, -2.3) is 0.42 from the centre and inside; (-2.4, -2.4) is 0.57 away and
    // outside, though a square of the same half size would hold it.
    circle->radius = 0.5f;
    struct Probe {
        Vector2 world;
        GameObject* expected;
    };
    const Probe probes[] = {
        {{2.0f, 1.0f}, box->gameObject()},   {{2.7f, 1.0f}, box->gameObject()}, {{2.8f, 1.0f}, nullptr},
        {{2.0f, 1.37f}, nullptr},            {{-2.3f, -2.3f}, circle->gameObject()},
        {{-2.4f, -2.4f}, nullptr},
    };
    for (const Probe& p : probes) {
        // World to screen at 100 pixels a unit around (360, 640): the world point (2.7, 1.0)
        // becomes (630, 740).
        Vector2 screen(360 + p.world.x * 100, 640 + p.world.y * 100);
        EXPECT_EQ(PointerRouter::HitTest(screen), p.expected) << p.world.x << "," << p.world.y;
    }
}

TEST_F(PointerTest, UiCameraIsAskedBeforeTheWorld) {
    Camera* world = MakeCamera("World", 0, 0, 6.4f, 0);
    // Bit 0 selects layer 0, where the piece is; the UI camera below takes bit 5, the layer of the
    // button.
    world->cullingMask = 1u;
    // This camera stands at x 50, so the button there and the piece at x 0 both appear at the
    // screen centre. Its depth of 10 against 0 puts it ahead of the world camera.
    Camera* ui = MakeCamera("UI", 50, 0, 6.4f, 10);
    ui->cullingMask = 1u << 5;
    ui->clearFlags = CameraClearFlags::Nothing;
    auto* piece = MakeCollider("piece", {0, 0, -9.0f});
    // Three units across reach 150 pixels to each side of the centre, so the probe at 440, 80
    // pixels to the right, is still on the piece.
    piece->size = Vector2(3, 3);
    auto* button = MakeCollider("button", {50, 0, 5.0f}, 5);
    // Over the button: the UI camera's button wins over the nearer world piece.
    EXPECT_EQ(PointerRouter::HitTest({360, 640}), button->gameObject());
    // Beside the button, the world camera finds the piece.
    EXPECT_EQ(PointerRouter::HitTest({440, 640}), piece->gameObject());
    button->gameObject()->SetActive(false);
    // With nothing hit through the UI camera, the search goes on to the world camera.
    EXPECT_EQ(PointerRouter::HitTest({360, 640}), piece->gameObject());
    // A collider on a layer no camera sees is never hit.
    piece->gameObject()->SetLayer(7);
    // Layer 7 is in neither mask, as they hold only bits 0 and 5.
    EXPECT_EQ(PointerRouter::HitTest({360, 640}), nullptr);
}

}  // namespace
