// Screenshots from game code and the share sheet: the picture is taken at the end of the
// frame it is asked in, has the screen's size, replaces the old file, and is blank headless
// unless a reader draws the draw list (the SDL surface reader) or the window reads itself
// back. Code-made pictures survive a PNG round trip; damaged PNGs are refused.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/HeadlessBackend.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/backend/sdl/SdlScreenReader.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/ScreenCapture.h"
#include "platform/device/ShareSheet.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/UserData.h"
#include "support/TempFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The capture tests build a small scene, ask for a picture, step a backend so that the frame ends
// and the callback runs, then decode the PNG and check its size and a few pixels. Their fixture
// points the user data folder at a temporary one, where bare file names then land. The screen
// reader and that folder are global state, so they are put back after each test. The share sheet
// and PNG tests at the end do without the fixture.
std::vector<std::uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Texture2D ReadPng(const fs::path& file) {
    std::optional<Texture2D> t = Texture2D::LoadPNG(ReadBytes(file), TextureFormat::RGB24);
    EXPECT_TRUE(t.has_value()) << file;
    // A file that does not decode is recorded as a failure and replaced by a 1 x 1 picture, so the
    // optional is not read while empty and the caller's size checks fail too.
    return t ? std::move(*t) : Texture2D(1, 1);
}

// Compares red, green and blue but not alpha. The tolerance of 0.02 is about five of 255 levels,
// room for rounding on the way through drawing and the PNG.
void ExpectColor(const Texture2D& t, int x, int yFromTop, Color want, const char* what) {
    const Color got = t.GetPixel(x, yFromTop);
    EXPECT_NEAR(got.r, want.r, 0.02f) << what;
    EXPECT_NEAR(got.g, want.g, 0.02f) << what;
    EXPECT_NEAR(got.b, want.b, 0.02f) << what;
}

// A camera over the default 720 x 1280 view and a block covering the screen's lower-left
// quarter (world x -3.6..0, y -6.4..0).
SpriteRenderer* MakeScene(Color background, Color block) {
    GameObject* cam = GameObject::Create("Cam");
    cam->transform()->localPosition = Vector3(0, 0, -10);
    cam->AddComponent<Camera>()->backgroundColor = background;
    GameObject* go = GameObject::Create("Block");
    // The position is the block's centre, half its size away from the origin: -1.8 ± 1.8 gives x
    // -3.6..0, and -3.2 ± 3.2 gives y -6.4..0.
    go->transform()->localPosition = Vector3(-1.8f, -3.2f, 0);
    go->transform()->localScale = Vector3(3.6f, 6.4f, 1);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite("white");
    sr->color = block;
    return sr;
}

// Repaints the block in its Update and asks for a screenshot in the same frame.
class PaintAndCapture : public Component {
public:
    // Also the trigger: Update does nothing while this is null and clears it after asking, so
    // setting it once gives one screenshot.
    SpriteRenderer* block = nullptr;
    Color paint;
    fs::path file;
    // A success adds 1 and a failure 100, so a value of 1 means exactly one callback, and a good
    // one.
    int done = 0;

protected:
    void Update() override {
        if (!block) return;
        block->color = paint;
        // The callback holds this component, which must therefore live until the end of the frame.
        ScreenCapture::CaptureScreenshot(file, [this](bool ok, const fs::path&) { done += ok ? 1 : 100; });
        block = nullptr;
    }
};

class ScreenCaptureTest : public ::testing::Test {
protected:
    void SetUp() override { UserData::SetFolder(dir.Path()); }
    void TearDown() override {
        // Drops the reader a test has set or the window has installed; otherwise a later headless
        // test would not get its blank picture.
        ScreenCapture::SetReader(nullptr);
        // Ends the override while the temporary folder still exists, as dir is destroyed after
        // TearDown.
        UserData::SetFolder(std::nullopt);
    }
    // Finds temporary files by ".tmp" anywhere in the name. It looks at the folder itself and not
    // into subfolders.
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir.Path())) {
            if (e.path().filename().string().find(".tmp") != std::string::npos) out.push_back(e.path().string());
        }
        return out;
    }
    testsupport::TempFolder dir{"screenshot"};
};

TEST_F(ScreenCaptureTest, HeadlessWithoutAReaderWritesABlankPictureOfTheScreenSize) {
    HeadlessOptions options;
    // Differs from the default 720 x 1280, so the picture's size can only match if it is taken
    // from the backend.
    options.screenWidth = 540;
    options.screenHeight = 960;
    HeadlessBackend backend(options);
    MakeScene(Color::white(), Color::red());
    std::vector<fs::path> reported;
    ScreenCapture::CaptureScreenshot("ShareImg.png", [&](bool ok, const fs::path& file) {
        EXPECT_TRUE(ok);
        EXPECT_TRUE(fs::exists(file)) << "the file is complete when the callback runs";
        reported.push_back(file);
    });
    EXPECT_TRUE(reported.empty()) << "taken at the end of the frame, not inside the call";
    EXPECT_EQ(ScreenCapture::pending(), 1);
    backend.Step();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], dir.Path() / "ShareImg.png");
    Texture2D first = ReadPng(reported[0]);
    EXPECT_EQ(first.width(), 540);
    EXPECT_EQ(first.height(), 960);
    // This point lies inside the red block on a white ground. Black shows that the scene was not
    // drawn at all.
    ExpectColor(first, 100, 900, Color::black(), "blank");

    // A second share replaces the first picture; nothing temporary is left beside it.
    backend.SetScreenSize(720, 1280);
    // The screen has changed size in between, so the new size in the file proves that the old
    // picture was replaced.
    ScreenCapture::CaptureScreenshot("ShareImg.png", [&](bool, const fs::path& file) { reported.push_back(file); });
    backend.Step(2);
    ASSERT_EQ(reported.size(), 2u);
    Texture2D second = ReadPng(reported[1]);
    EXPECT_EQ(second.width(), 720);
    EXPECT_EQ(second.height(), 1280);
    EXPECT_TRUE(Leftovers().empty());
}

TEST_F(ScreenCaptureTest, TheSurfaceReaderDrawsTheFrameAsItWasAtItsEnd) {
    HeadlessBackend backend;
    ScreenCapture::SetReader(std::make_shared<SdlScreenReader>());
    const Color background = Color::FromBytes(20, 40, 200);
    SpriteRenderer* block = MakeScene(background, Color::red());
    // One frame is drawn with the block still red. A picture of that earlier frame would then fail
    // the check for green below.
    backend.Step();
    auto* painter = GameObject::Create("Painter")->AddComponent<PaintAndCapture>();
    painter->block = block;
    painter->paint = Color::FromBytes(0, 200, 0);
    // The folder "shots" does not exist yet; the capture has to create it.
    painter->file = dir.Path() / "shots" / "frame.png";
    backend.Step();
    EXPECT_EQ(painter->done, 1);
    Texture2D shot = ReadPng(painter->file);
    ASSERT_EQ(shot.width(), 720);
    ASSERT_EQ(shot.height(), 1280);
    // PNG rows run top-down: the block fills the lower-left quarter.
    ExpectColor(shot, 100, 1200, Color::FromBytes(0, 200, 0), "the block as repainted in this frame");
    ExpectColor(shot, 600, 1200, background, "background right of the block");
    ExpectColor(shot, 100, 100, background, "background above the block");
}

TEST_F(ScreenCaptureTest, TheWindowReadsItselfBackAtTheScreenSizeWithoutLetterbox) {
    SdlBackendOptions options;
    options.offscreen = true;
    SdlBackend backend(options);
    ASSERT_TRUE(backend.ok());
    ASSERT_NE(ScreenCapture::reader(), nullptr) << "the window installs its reader";
    // A window twice as wide as the picture: black bars left and right on screen.
    SDL_SetWindowSize(backend.window().sdlWindow(), 1440, 1280);
    const Color background = Color::FromBytes(200, 180, 40);
    MakeScene(background, Color::FromBytes(230, 20, 20));
    bool taken = false;
    ScreenCapture::CaptureScreenshot("window.png", [&](bool ok, const fs::path&) { taken = ok; });
    backend.Step(2);
    ASSERT_TRUE(taken);
    Texture2D shot = ReadPng(dir.Path() / "window.png");
    EXPECT_EQ(shot.width(), 720);
    EXPECT_EQ(shot.height(), 1280);
    // The 720 wide picture in a 1440 wide window leaves bars of 360 on each side. A plain copy of
    // the window would be black at x 5.
    ExpectColor(shot, 5, 100, background, "no bar at the left edge");
    ExpectColor(shot, 100, 1200, Color::FromBytes(230, 20, 20), "the block");
    EXPECT_TRUE(Leftovers().empty());
}

TEST_F(ScreenCaptureTest, AFailedWriteIsReportedAndLogged) {
    HeadlessBackend backend;
    { std::ofstream(dir.Path() / "taken") << "a file where a folder should be"; }
    Log::Capture log;
    int calls = 0;
    // Starts as true, so the false expected below must come from the callback.
    bool result = true;
    // "taken" is a file, so no folder can be made at that path and the write has to fail.
    ScreenCapture::CaptureScreenshot(dir.Path() / "taken" / "shot.png", [&](bool ok, const fs::path&) {
        ++calls;
        result = ok;
    });
    backend.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(result);
    EXPECT_TRUE(log.Contains("cannot write", LogLevel::Error));
}

TEST(ShareSheet, TheStandInKeepsWhatItWasGiven) {
    testsupport::TempFolder dir("share");
    HeadlessBackend backend;
    const fs::path picture = dir.Path() / "ShareImg.png";
    { std::ofstream(picture) << "png"; }
    ShareRequest withPicture{"Best score!", "A fun puzzle", "Sweet Match", "image/png", picture};
    // Differs from the first request in its picture path alone, and no file is ever written there.
    ShareRequest missing = withPicture;
    missing.imageFile = dir.Path() / "gone.png";
    ShareSheet::Share(withPicture);
    ShareSheet::Share(missing);
    ShareSheetStandIn* sheet = ShareSheetStandIn::Current();
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->shared().size(), 2u);
    EXPECT_EQ(sheet->shared()[0].request.title, "Best score!");
    EXPECT_EQ(sheet->shared()[0].request.subject, "Sweet Match");
    EXPECT_EQ(sheet->shared()[0].request.mimeType, "image/png");
    EXPECT_EQ(sheet->shared()[0].request.imageFile, picture);
    // Whether the picture exists is noted for each request. A missing one does not stop the
    // request from being kept.
    EXPECT_TRUE(sheet->shared()[0].imageExisted);
    EXPECT_FALSE(sheet->shared()[1].imageExisted);

    // A port's own sheet takes over; taking it away brings a fresh stand-in back.
    struct Counting : ShareSheet {
        int opened = 0;
        void Open(const ShareRequest&) override { ++opened; }
    };
    // The test holds its own pointer, so the counter can still be read whichever sheet is
    // installed.
    auto port = std::make_shared<Counting>();
    ShareSheet::SetSheet(port);
    ShareSheet::Share(withPicture);
    EXPECT_EQ(port->opened, 1);
    EXPECT_EQ(ShareSheetStandIn::Current(), nullptr);
    ShareSheet::SetSheet(nullptr);
    ASSERT_NE(ShareSheetStandIn::Current(), nullptr);
    EXPECT_TRUE(ShareSheetStandIn::Current()->shared().empty());
}

TEST(Texture2D, SurvivesAPngRoundTripAndRefusesDamagedData) {
    Texture2D rgba(3, 2);
    rgba.Fill(Color::FromBytes(10, 20, 30, 128));
    // One byte that differs from the fill makes the comparison notice pixels that come back in
    // another order. The uneven 3 x 2 size does the same for swapped sides.
    rgba.pixels()[0] = 250;
    std::optional<Texture2D> back = Texture2D::LoadPNG(rgba.EncodeToPNG());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->height(), 2);
    EXPECT_EQ(back->pixels(), rgba.pixels());
    Texture2D rgb(2, 2, TextureFormat::RGB24);
    rgb.Fill(Color::FromBytes(1, 2, 3));
    // The format is named so that the result has three bytes a pixel like the source; the byte
    // arrays are compared whole.
    back = Texture2D::LoadPNG(rgb.EncodeToPNG(), TextureFormat::RGB24);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels(), rgb.pixels());

    Log::Capture log;
    std::vector<std::uint8_t> png = rgba.EncodeToPNG();
    // The first half keeps a valid PNG signature, so the refusal has to come from the data
    // breaking off.
    std::vector<std::uint8_t> cut(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    EXPECT_FALSE(Texture2D::LoadPNG(cut));
    EXPECT_FALSE(Texture2D::LoadPNG({'n', 'o', 't', ' ', 'p', 'n', 'g'}));
    EXPECT_FALSE(Texture2D::LoadPNG({}));
    // One error for each of the three refusals above. The count is taken before the oversized
    // texture below, which logs an error of its own.
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    Texture2D huge(100000, 10);
    // A size out of range does not throw; it leaves a 1 wide picture and a line in the log.
    EXPECT_EQ(huge.width(), 1);
    EXPECT_TRUE(log.Contains("out of range", LogLevel::Error));
    EXPECT_NE(Texture2D(rgba).id(), rgba.id()) << "a copy is another picture";
}

}  // namespace
