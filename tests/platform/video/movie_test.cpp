// The start-up movie: the build's play.mp4 decodes to 60 frames of 720 x 1280 at 30 per
// second; damaged or missing files are refused with a line naming them; the player shows it
// full screen on white in real time, ends once, drops frames on slow steps, is skipped by a
// touch that reaches nothing beneath it, and ends at once (a frame later) when it cannot play.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/video/MovieDecoder.h"
#include "platform/video/MoviePlayer.h"
#include "support/TempFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kMovieFrames = 60;  // app/tools/movie_gen.cpp: 2 s at 30 frames per second
constexpr int kMovieWidth = 720;
constexpr int kMovieHeight = 1280;

fs::path StartupMovie() {
    std::optional<fs::path> file = MoviePlayer::Resolve("play.mp4");
    EXPECT_TRUE(file.has_value()) << "the build encodes play.mp4 into its data folder";
    return file.value_or(fs::path());
}

// Mean colour of a square of the picture (y from the top).
Color MeanAround(const Texture2D& t, int cx, int cy, int half) {
    Color sum(0, 0, 0, 0);
    int n = 0;
    for (int y = cy - half; y <= cy + half; ++y) {
        for (int x = cx - half; x <= cx + half; ++x) {
            sum = sum + t.GetPixel(x, y);
            ++n;
        }
    }
    return sum * (1.0f / static_cast<float>(n));
}

TEST(MovieDecoder, TheStartupMovieHasTheFramesItWasMadeOf) {
    MovieDecoder movie;
    ASSERT_TRUE(movie.Open(StartupMovie()));
    EXPECT_EQ(movie.width(), kMovieWidth);
    EXPECT_EQ(movie.height(), kMovieHeight);
    EXPECT_DOUBLE_EQ(movie.frameRate(), 30.0);
    EXPECT_NEAR(static_cast<double>(movie.durationMicros()), 2e6, 1e3);
    Texture2D frame(1, 1);
    std::vector<std::int64_t> times;
    std::int64_t at = 0;
    std::optional<Texture2D> last;
    while (movie.NextFrame(frame, at)) {
        EXPECT_EQ(frame.width(), kMovieWidth);
        EXPECT_EQ(frame.height(), kMovieHeight);
        times.push_back(at);
        if (times.size() == 1) {
            // The first frame is the white ground before anything falls in.
            const Color c = MeanAround(frame, 360, 640, 20);
            EXPECT_GT(c.r, 0.97f);
            EXPECT_GT(c.b, 0.97f);
        }
    }
    last = frame;
    EXPECT_TRUE(movie.ended());
    EXPECT_FALSE(movie.failed());
    ASSERT_EQ(static_cast<int>(times.size()), kMovieFrames);
    for (std::size_t i = 0; i < times.size(); ++i) {
        EXPECT_NEAR(static_cast<double>(times[i]), i * 1e6 / 30.0, 1.0) << "frame " << i;
    }
    // The last frame: the red heart rests at the left of the row, on white.
    const Color heart = MeanAround(*last, 90, 508, 8);
    EXPECT_GT(heart.r, 0.7f);
    EXPECT_LT(heart.g, 0.45f);
    const Color ground = MeanAround(*last, 360, 1100, 10);
    EXPECT_GT(ground.g, 0.97f);
    EXPECT_FALSE(movie.NextFrame(frame, at)) << "nothing after the end";
}

TEST(MovieDecoder, DamagedAndMissingFilesAreRefusedByName) {
    testsupport::TempFolder dir("movie");
    const fs::path garbage = dir.Path() / "garbage.mp4";
    { std::ofstream(garbage, std::ios::binary) << std::string(4096, 'x'); }
    const fs::path missing = dir.Path() / "missing.mp4";
    for (const fs::path& file : {garbage, missing}) {
        Log::Capture log;
        MovieDecoder movie;
        EXPECT_FALSE(movie.Open(file)) << file;
        EXPECT_TRUE(log.Contains(file.string(), LogLevel::Error)) << file;
        Texture2D frame(1, 1);
        std::int64_t at = 0;
        EXPECT_FALSE(movie.NextFrame(frame, at));
    }

    // A file cut off in the middle plays what it holds and ends early, without a crash.
    std::ifstream in(StartupMovie(), std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const fs::path cut = dir.Path() / "cut.mp4";
    {
        std::ofstream out(cut, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size() / 2));
    }
    Log::Capture log;
    MovieDecoder movie;
    int frames = 0;
    if (movie.Open(cut)) {
        Texture2D frame(1, 1);
        std::int64_t at = 0;
        while (movie.NextFrame(frame, at) && frames < 1000) ++frames;
    }
    EXPECT_LT(frames, kMovieFrames);
}

// Counts presses that reach it (it sits under the movie).
class PressCounter : public Component {
public:
    int presses = 0;

protected:
    void OnPointerDown(const PointerEvent&) override { ++presses; }
};

class MoviePlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A scene beneath the movie: a camera and a full-screen button.
        GameObject* cam = GameObject::Create("SceneCamera");
        cam->transform()->localPosition = Vector3(0, 0, -10);
        cam->AddComponent<Camera>()->backgroundColor = Color::black();
        GameObject* button = GameObject::Create("Button");
        button->AddComponent<BoxCollider2D>()->size = {7.2f, 12.8f};
        beneath = button->AddComponent<PressCounter>();
        player = GameObject::Create("Opening")->AddComponent<MoviePlayer>();
        player->onFinished = [this](bool skipped) {
            reports.push_back(skipped);
            endFrame = Time::frameCount();
        };
    }
    // Steps until the player reports, at most `limit` frames.
    void StepUntilReported(int limit) {
        for (int i = 0; i < limit && reports.empty(); ++i) backend.Step();
    }

    HeadlessBackend backend;
    MoviePlayer* player = nullptr;
    PressCounter* beneath = nullptr;
    std::vector<bool> reports;
    int endFrame = -1;
};

TEST_F(MoviePlayerTest, PlaysFullScreenOnWhiteInRealTimeAndEndsOnce) {
    backend.Step();
    const int startFrame = Time::frameCount();
    player->Play("play.mp4");
    EXPECT_TRUE(player->isPlaying());
    backend.Step();
    const DrawList& drawn = RenderSystem::LastFrame();
    // The movie's camera clears the whole screen white after the scene's, then the picture.
    const DrawItem* clear = nullptr;
    for (const DrawItem& item : drawn.items) {
        if (item.kind == DrawKind::Clear && item.object == "MovieScreen") clear = &item;
    }
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->color, Color::white());
    const DrawItem* picture = drawn.FirstOfObject("MovieScreen");
    ASSERT_NE(picture, nullptr);
    const DrawItem& top = drawn.items.back();
    EXPECT_EQ(top.kind, DrawKind::Image);
    EXPECT_EQ(top.image.get(), player->picture().get());
    EXPECT_FLOAT_EQ(top.screenRect.width, 720.0f);
    EXPECT_FLOAT_EQ(top.screenRect.height, 1280.0f);

    StepUntilReported(200);
    ASSERT_EQ(reports, std::vector<bool>{false});
    // 2 s of 1/60 s frames after the frame Play ran in.
    EXPECT_NEAR(endFrame - startFrame, 120, 1);
    EXPECT_EQ(player->framesShown(), kMovieFrames) << "at 60 steps a second every movie frame shows";
    EXPECT_TRUE(player->finished());
    EXPECT_FALSE(player->skipped());
    EXPECT_FALSE(player->isPlaying());
    backend.Step(5);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(RenderSystem::LastFrame().FirstOfObject("MovieScreen"), nullptr) << "the screen is taken down";
}

TEST_F(MoviePlayerTest, SlowFramesDropMovieFramesButNotItsLength) {
    backend.SetFixedStep(1, 20);
    player->Play("play.mp4");
    const float started = Time::realtimeSinceStartup();
    StepUntilReported(100);
    ASSERT_EQ(reports, std::vector<bool>{false});
    EXPECT_NEAR(Time::realtimeSinceStartup() - started, 2.0f, 0.051f);
    EXPECT_EQ(player->framesDecoded(), kMovieFrames);
    EXPECT_LT(player->framesShown(), 45);
}

TEST_F(MoviePlayerTest, ATouchSkipsItAndReachesNothingBeneath) {
    player->Play("play.mp4");
    backend.Step(10);
    backend.PointerDown(Vector2(360, 640));
    backend.Step();
    ASSERT_EQ(reports, std::vector<bool>{true});
    EXPECT_TRUE(player->skipped());
    EXPECT_LT(player->framesShown(), 10);
    EXPECT_EQ(beneath->presses, 0);
    backend.PointerUp(Vector2(360, 640));
    backend.Step();
    // Once it is gone, touches reach the scene again.
    backend.PointerDown(Vector2(360, 640));
    backend.Step();
    EXPECT_EQ(beneath->presses, 1);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(MoviePlayerTest, WithoutSkippingATouchDoesNotEndIt) {
    player->skipByTouch = false;
    player->Play("play.mp4");
    backend.Step(10);
    backend.PointerDown(Vector2(360, 640));
    backend.Step();
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(beneath->presses, 0);
    StepUntilReported(200);
    EXPECT_EQ(reports, std::vector<bool>{false});
}

TEST_F(MoviePlayerTest, AMovieThatCannotPlayEndsInTheNextFrame) {
    for (const char* path : {"nothing-here.mp4", "../play.mp4", "Table/Text.txt"}) {
        reports.clear();
        Log::Capture log;
        player->Play(path);
        EXPECT_TRUE(reports.empty()) << "never inside Play: " << path;
        EXPECT_FALSE(player->isPlaying());
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << path;
        backend.Step();
        EXPECT_EQ(reports, std::vector<bool>{false}) << path;
        EXPECT_EQ(RenderSystem::LastFrame().FirstOfObject("MovieScreen"), nullptr);
    }
}

TEST_F(MoviePlayerTest, StopAndDeactivationEndItWithoutAReport) {
    player->Play("play.mp4");
    backend.Step(3);
    player->Stop();
    backend.Step();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(RenderSystem::LastFrame().FirstOfObject("MovieScreen"), nullptr);
    player->Play("play.mp4");
    backend.Step(3);
    player->gameObject()->SetActive(false);
    backend.Step();
    player->gameObject()->SetActive(true);
    backend.Step(3);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(RenderSystem::LastFrame().FirstOfObject("MovieScreen"), nullptr) << "no stale picture after re-showing";
    EXPECT_TRUE(reports.empty());
}

}  // namespace
