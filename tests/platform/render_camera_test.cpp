// Orthographic cameras: world <-> screen conversion and the camera order.
#include <gtest/gtest.h>

#include "render_fixture.h"

using namespace engine;

namespace {

// Checks how cameras map world units to pixels on the 720 x 1280 headless screen, where the origin
// is the bottom left corner and y grows upwards. Each test starts with a fresh backend, and its
// cameras come from MakeCamera, which puts them at z -10.
class CameraTest : public render_test::EngineFixture {};

TEST_F(CameraTest, DefaultCameraShowsHundredPixelsPerUnitAroundItsCentre) {
    Camera* cam = MakeCamera("Cam");
    // The orthographic size is half the height: 1280 pixels / (2 * 6.4 units) = 100.
    EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), 100.0f);
    EXPECT_FLOAT_EQ(cam->aspect(), 720.0f / 1280.0f);
    Vector3 centre = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_FLOAT_EQ(centre.x, 360.0f);
    EXPECT_FLOAT_EQ(centre.y, 640.0f);
    EXPECT_FLOAT_EQ(centre.z, 10.0f);  // distance in front of the camera
    Vector3 topRight = cam->WorldToScreenPoint({3.6f, 6.4f, 0});
    EXPECT_NEAR(topRight.x, 720.0f, 1e-3);
    EXPECT_NEAR(topRight.y, 1280.0f, 1e-3);
    // The z passed in is the distance in front of the camera, so 10 from a camera at z -10 lands
    // on world z 0.
    Vector3 bottomLeft = cam->ScreenToWorldPoint({0, 0, 10});
    EXPECT_NEAR(bottomLeft.x, -3.6f, 1e-5);
    EXPECT_NEAR(bottomLeft.y, -6.4f, 1e-5);
    EXPECT_NEAR(bottomLeft.z, 0.0f, 1e-5);
    Rect shown = cam->worldRect();
    EXPECT_NEAR(shown.width, 7.2f, 1e-5);
    EXPECT_NEAR(shown.height, 12.8f, 1e-5);
}

TEST_F(CameraTest, WorldToScreenToWorldRoundTrips) {
    struct Case {
        float camX, camY, size;
        Rect viewport;
        Vector3 world;
    };
    const Case cases[] = {
        {0, 0, 6.4f, Rect(0, 0, 1, 1), {1.25f, -2.5f, 0}},
        {-2.88f, 3.27f, 6.4f, Rect(0, 0, 1, 1), {-2.88f + 0.72f * 8, 3.27f - 0.72f * 8, 1.5f}},
        {10, -4, 2.0f, Rect(0, 0, 1, 1), {11.9f, -5.3f, -3}},
        {0, 0, 6.4f, Rect(0.25f, 0.5f, 0.5f, 0.5f), {0.3f, 0.7f, 0}},
        {5, 5, 100.0f, Rect(0, 0, 1, 1), {-80, 90, 4}},
    };
    for (const Case& c : cases) {
        Camera* cam = MakeCamera("Cam", c.camX, c.camY, c.size);
        cam->rect = c.viewport;
        // The screen point keeps its distance in z, which lets the way back restore the world z:
        // 1.5 becomes 11.5 and returns as 1.5.
        Vector3 screen = cam->WorldToScreenPoint(c.world);
        Vector3 back = cam->ScreenToWorldPoint(screen);
        // Float error grows with the view, so size 100 is allowed 0.01 while sizes up to 1 keep
        // 0.0001.
        float tol = 1e-4f * std::max(1.0f, c.size);
        EXPECT_NEAR(back.x, c.world.x, tol) << c.camX << "," << c.camY;
        EXPECT_NEAR(back.y, c.world.y, tol);
        EXPECT_NEAR(back.z, c.world.z, tol);
        Vector3 vp = cam->WorldToViewportPoint(c.world);
        Vector3 fromVp = cam->ViewportToWorldPoint(vp);
        EXPECT_NEAR(fromVp.x, c.world.x, tol);
        EXPECT_NEAR(fromVp.y, c.world.y, tol);
        GameObject::Destroy(cam->gameObject());
        backend->Step();
    }
}

TEST_F(CameraTest, MainIsTheLowestDepthUnlessSetAndOrderFollowsDepth) {
    Camera* ui = MakeCamera("UI", 0, 0, 6.4f, 5);
    Camera* world = MakeCamera("World", 0, 0, 6.4f, -1);
    // UI was created first, so only the depth can make World the main camera.
    EXPECT_EQ(Camera::main(), world);
    auto all = Camera::allCameras();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], world);
    EXPECT_EQ(all[1], ui);
    Camera::SetMain(ui);
    EXPECT_EQ(Camera::main(), ui);
    ui->gameObject()->SetActive(false);
    // An inactive camera is passed over even when it was set as main, and the lowest depth decides
    // again.
    EXPECT_EQ(Camera::main(), world);
    EXPECT_EQ(Camera::allCameras().size(), 1u);
}

}  // namespace
