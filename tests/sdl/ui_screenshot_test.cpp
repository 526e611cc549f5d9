// The toolkit on the software renderer: grey sprites come out grey, and a clipped panel's
// text stays inside its rectangle.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "platform/render/Fonts.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "window_fixture.h"

using namespace engine;

namespace {

using render_test::PixelAt;
using render_test::Rgba;

// Draws a small UI scene through the offscreen window and checks the pixels it saves. SetUp makes
// the camera and the root panel, the test hangs its widgets under root, and Shot renders them and
// hands back the picture.
class UiScreenshotTest : public render_test::WindowFixture {
protected:
    void SetUp() override {
        render_test::WindowFixture::SetUp();
        RenderSystem::SetOutput([this](const DrawList& l) { window.Draw(l); });
        MakeCamera("UICamera")->backgroundColor = Color::FromBytes(20, 40, 200);
        root = GameObject::Create("UI Root");
        root->AddComponent<UIRoot>();
        root->AddComponent<UIPanel>();
    }
    void TearDown() override {
        // The output lambda holds this fixture and draws into its window, so it is replaced before
        // the base class closes that window.
        RenderSystem::SetOutput({});
        render_test::WindowFixture::TearDown();
    }
    // Runs two frames, then takes the picture through a temporary PNG. Returns null when saving or
    // loading fails; otherwise the caller must free the surface.
    SDL_Surface* Shot() {
        backend->Step(2);
        auto file = std::filesystem::temp_directory_path() / "ui_screenshot_test.png";
        if (!window.SaveScreenshot(file.string())) return nullptr;
        SDL_Surface* s = IMG_Load(file.string().c_str());
        std::filesystem::remove(file);
        return s;
    }
    GameObject* root = nullptr;
};

TEST_F(UiScreenshotTest, GreySpritesAreGreyAndClippedTextStaysInside) {
    GameObject* heart = GameObject::Create("Heart", root);
    heart->transform()->localPosition = Vector3(-200, 300, 0);
    auto* s = heart->AddComponent<UISprite>();
    s->SetSpriteName("item_01");
    s->MakePixelPerfect();
    s->GrayScale(true);

    GameObject* view = GameObject::Create("View", root);
    auto* clip = view->AddComponent<UIPanel>();
    clip->SetDepth(1);
    clip->clipping = UIClipping::SoftClip;
    // Centre and size: with the panel in the middle of the 720-wide screen, at x = 360, a width of
    // 100 leaves columns 310 to 410 for the text.
    clip->SetClipRegion({0, 0}, {100, 200});
    auto* label = GameObject::Create("Wide", view)->AddComponent<UILabel>();
    label->fontSize = 80;
    label->SetColor(Color::FromBytes(255, 255, 0));
    label->SetText("WWWWWWWWWW");

    SDL_Surface* shot = Shot();
    ASSERT_NE(shot, nullptr);
    // PNG rows run top-down: the heart's centre is at screen (160, 940), row 340.
    const Rgba grey = PixelAt(shot, 160, 340);
    EXPECT_NEAR(grey.r, grey.g, 3);
    EXPECT_NEAR(grey.g, grey.b, 3);
    // Black would also pass the two comparisons above, so some brightness is required.
    EXPECT_GT(grey.r, 60);
    if (Fonts::Available()) {
        int inside = 0, outside = 0;
        for (int x = 0; x < 720; ++x) {
            const Rgba p = PixelAt(shot, x, 640);
            // The low blue limit keeps out the camera's background, whose blue is 200.
            const bool yellow = p.r > 150 && p.g > 150 && p.b < 120;
            if (!yellow) continue;
            (x >= 310 && x <= 410 ? inside : outside) += 1;
        }
        // A label that drew nothing would pass the outside check alone.
        EXPECT_GT(inside, 5);
        EXPECT_EQ(outside, 0);
    }
    SDL_FreeSurface(shot);
}

}  // namespace
