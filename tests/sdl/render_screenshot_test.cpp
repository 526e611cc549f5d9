// Offscreen rendering: the SDL offscreen video driver with the software renderer draws the
// frame's draw list; the screenshot has the window's size and the expected colours.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/backend/sdl/Window.h"
#include "platform/render/Fonts.h"
#include "platform/render/TextLabel.h"
#include "window_fixture.h"

using namespace engine;

namespace {

using render_test::PixelAt;
using render_test::Rgba;

void ExpectNear(Rgba got, Rgba want, int tol, const char* where) {
    EXPECT_NEAR(got.r, want.r, tol) << where;
    EXPECT_NEAR(got.g, want.g, tol) << where;
    EXPECT_NEAR(got.b, want.b, tol) << where;
}

class ScreenshotTest : public render_test::WindowFixture {
protected:
    void SetUp() override {
        render_test::WindowFixture::SetUp();
        RenderSystem::SetOutput([this](const DrawList& l) { window.Draw(l); });
    }
    void TearDown() override {
        RenderSystem::SetOutput({});
        render_test::WindowFixture::TearDown();
    }
};

TEST_F(ScreenshotTest, HasTheWindowSizeAndTheColoursDrawn) {
    Camera* cam = MakeCamera("Cam");
    cam->backgroundColor = Color::FromBytes(20, 40, 200);
    // A red block on the left half of the lower quarter (world x -3.6..0, y -6.4..-3.2).
    SpriteRenderer* red = MakeSprite("red", "white", {-1.8f, -4.8f, 0});
    red->transform()->localScale = Vector3(3.6f, 3.2f, 1);
    red->color = Color::FromBytes(230, 20, 20);
    // Half-transparent white over the right half of it.
    SpriteRenderer* veil = MakeSprite("veil", "white", {1.8f, -4.8f, 0}, 1);
    veil->transform()->localScale = Vector3(3.6f, 3.2f, 1);
    veil->color = Color(1, 1, 1, 0.5f);
    // Additive green over the top-left corner.
    SpriteRenderer* glow = MakeSprite("glow", "white", {-3.1f, 5.9f, 0}, 2);
    glow->color = Color::FromBytes(0, 100, 0);
    glow->blendMode = BlendMode::Additive;
    // A red heart piece in the middle of the screen.
    MakeSprite("heart", "item_01", {0, 0, 0}, 3);
    GameObject* title = GameObject::Create("Title");
    title->transform()->localPosition = Vector3(0, 3, 0);
    auto* label = title->AddComponent<TextLabel>();
    label->text = "Sweet";
    label->fontSize = 1.0f;
    label->color = Color::FromBytes(255, 255, 0);

    backend->Step(2);
    auto file = std::filesystem::temp_directory_path() / "render_screenshot_test.png";
    ASSERT_TRUE(window.SaveScreenshot(file.string()));
    SDL_Surface* shot = IMG_Load(file.string().c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    ASSERT_EQ(shot->w, 720);
    ASSERT_EQ(shot->h, 1280);
    // PNG rows run top-down: screen y = 1280 - row.
    ExpectNear(PixelAt(shot, 600, 300), {20, 40, 200, 255}, 2, "background");
    ExpectNear(PixelAt(shot, 100, 1200), {230, 20, 20, 255}, 2, "red block");
    ExpectNear(PixelAt(shot, 600, 1200), {138, 148, 228, 255}, 3, "half white over background");
    ExpectNear(PixelAt(shot, 10, 10), {20, 140, 200, 255}, 3, "additive green");
    Rgba heart = PixelAt(shot, 360, 650);
    EXPECT_GT(heart.r, 180) << "heart centre is red";
    EXPECT_LT(heart.g, 110);
    EXPECT_LT(heart.b, 130);
    if (Fonts::Available()) {
        // Some yellow text pixels around the title's line (world y 3: row 340).
        int yellow = 0;
        for (int x = 200; x < 520; ++x) {
            Rgba p = PixelAt(shot, x, 340);
            if (p.r > 200 && p.g > 200 && p.b < 80) ++yellow;
        }
        EXPECT_GT(yellow, 10);
    }
    SDL_FreeSurface(shot);
    std::filesystem::remove(file);
}

TEST_F(ScreenshotTest, LetterboxKeepsTheAspectAndPointerPositionsMapThroughIt) {
    // Twice as wide as the picture needs: black bars left and right of a 720 x 1280 image.
    SDL_SetWindowSize(window.sdlWindow(), 1440, 1280);
    MakeCamera("Cam")->backgroundColor = Color::FromBytes(200, 200, 200);
    backend->Step();
    Vector2 centre = window.WindowToScreen(720, 640);
    EXPECT_NEAR(centre.x, 360.0f, 1.0f);
    EXPECT_NEAR(centre.y, 640.0f, 1.0f);
    Vector2 leftEdge = window.WindowToScreen(360, 1280);
    EXPECT_NEAR(leftEdge.x, 0.0f, 1.0f);
    EXPECT_NEAR(leftEdge.y, 0.0f, 1.0f);
    auto file = std::filesystem::temp_directory_path() / "render_letterbox_test.png";
    ASSERT_TRUE(window.SaveScreenshot(file.string()));
    SDL_Surface* shot = IMG_Load(file.string().c_str());
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->w, 1440);
    ASSERT_EQ(shot->h, 1280);
    ExpectNear(PixelAt(shot, 100, 640), {0, 0, 0, 255}, 1, "bar");
    ExpectNear(PixelAt(shot, 720, 640), {200, 200, 200, 255}, 1, "picture");
    SDL_FreeSurface(shot);
    std::filesystem::remove(file);
}

TEST_F(ScreenshotTest, TurnedTintedSpritesCoverTheirTurnedSquare) {
    MakeCamera("Cam")->backgroundColor = Color::FromBytes(200, 200, 200);
    // A 200-pixel square (2 units) in the middle, turned 30 degrees anticlockwise, tinted
    // half-transparent green; and a smaller one turned the other way, to the lower left.
    struct Square {
        float x, y, size, degrees;
    };
    const Square squares[] = {{0.0f, 0.0f, 2.0f, 30.0f}, {-2.0f, -3.5f, 1.2f, -70.0f}};
    for (const Square& q : squares) {
        SpriteRenderer* sr = MakeSprite("turned", "white", {q.x, q.y, 0});
        sr->transform()->localScale = Vector3(q.size, q.size, 1);
        sr->transform()->localEulerAngles = Vector3(0, 0, q.degrees);
        sr->color = Color(0.2f, 0.8f, 0.2f, 0.5f);
    }
    const Rgba inside{(200 + 51) / 2, (200 + 204) / 2, (200 + 51) / 2, 255};
    const Rgba outside{200, 200, 200, 255};
    // The window's own size, one with bars left and right, and one scaled up by half.
    struct WindowSize {
        int w, h;
    };
    for (const WindowSize size : {WindowSize{720, 1280}, WindowSize{1440, 1280}, WindowSize{1080, 1920}}) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        SDL_SetWindowSize(window.sdlWindow(), size.w, size.h);
        backend->Step(2);
        auto file = std::filesystem::temp_directory_path() / "render_turned_test.png";
        ASSERT_TRUE(window.SaveScreenshot(file.string()));
        SDL_Surface* shot = IMG_Load(file.string().c_str());
        ASSERT_NE(shot, nullptr) << IMG_GetError();
        ASSERT_EQ(shot->w, size.w);
        const float scale = std::min(size.w / 720.0f, size.h / 1280.0f);
        const float left = (size.w - 720.0f * scale) / 2.0f, top = (size.h - 1280.0f * scale) / 2.0f;
        int checked = 0;
        for (const Square& q : squares) {
            const float cx = 360.0f + q.x * 100.0f, cy = 640.0f + q.y * 100.0f;  // screen, y up
            const float half = q.size * 50.0f;
            const float a = -q.degrees * 3.14159265f / 180.0f;
            for (int gy = -20; gy <= 20; ++gy) {
                for (int gx = -20; gx <= 20; ++gx) {
                    const float dx = gx * half * 1.5f / 20.0f, dy = gy * half * 1.5f / 20.0f;
                    // The point in the square's own frame.
                    const float lx = dx * std::cos(a) - dy * std::sin(a), ly = dx * std::sin(a) + dy * std::cos(a);
                    const float edge = std::max(std::fabs(lx), std::fabs(ly));
                    if (std::fabs(edge - half) < 3.0f) continue;  // too near an edge to say
                    const int px = static_cast<int>(std::lround(left + (cx + dx) * scale));
                    const int row = static_cast<int>(std::lround(top + (1280.0f - (cy + dy)) * scale));
                    ExpectNear(PixelAt(shot, px, row), edge < half ? inside : outside, 4,
                               edge < half ? "inside a turned square" : "outside a turned square");
                    ++checked;
                }
            }
        }
        EXPECT_GT(checked, 2000);
        SDL_FreeSurface(shot);
        std::filesystem::remove(file);
    }
}

}  // namespace
