// The start-up movie and screenshots against the 16.7 ms frame: decoding one 720 x 1280
// frame of play.mp4, one headless game frame with the movie playing, reading the screen
// back with SDL's software renderer (the surface reader) and encoding the picture as PNG.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/backend/HeadlessBackend.h"
#include "platform/backend/sdl/SdlScreenReader.h"
#include "platform/core/GameObject.h"
#include "platform/device/ScreenCapture.h"
#include "platform/video/MovieDecoder.h"
#include "platform/video/MoviePlayer.h"

namespace {

void BM_MovieDecodeFrame(benchmark::State& state) {
    engine::MovieDecoder movie;
    const auto file = engine::MoviePlayer::Resolve("play.mp4");
    if (!file || !movie.Open(*file)) {
        state.SkipWithError("play.mp4 does not open");
        return;
    }
    engine::Texture2D frame(1, 1);
    std::int64_t at = 0;
    for (auto _ : state) {
        if (!movie.NextFrame(frame, at)) {
            state.PauseTiming();
            movie.Open(*file);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(frame.pixels().data());
    }
}
BENCHMARK(BM_MovieDecodeFrame)->Unit(benchmark::kMillisecond);

// Frames at 60 per second with a 30-per-second movie: every other frame decodes one.
void BM_MoviePlayingFrame(benchmark::State& state) {
    engine::HeadlessBackend backend;
    auto* player = engine::GameObject::Create("Opening")->AddComponent<engine::MoviePlayer>();
    player->Play("play.mp4");
    for (auto _ : state) {
        if (!player->isPlaying()) {
            state.PauseTiming();
            player->Play("play.mp4");
            state.ResumeTiming();
        }
        backend.Step();
    }
}
BENCHMARK(BM_MoviePlayingFrame)->Unit(benchmark::kMillisecond);

struct MovieOnScreen {
    engine::HeadlessBackend backend;
    MovieOnScreen() {
        engine::ScreenCapture::SetReader(std::make_shared<engine::SdlScreenReader>());
        engine::GameObject::Create("Opening")->AddComponent<engine::MoviePlayer>()->Play("play.mp4");
        backend.Step(40);
    }
    ~MovieOnScreen() { engine::ScreenCapture::SetReader(nullptr); }
};

void BM_ScreenReadSurface(benchmark::State& state) {
    MovieOnScreen scene;
    for (auto _ : state) {
        engine::Texture2D shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
        benchmark::DoNotOptimize(shot.pixels().data());
    }
}
BENCHMARK(BM_ScreenReadSurface)->Unit(benchmark::kMillisecond);

void BM_ScreenshotPngEncode(benchmark::State& state) {
    MovieOnScreen scene;
    const engine::Texture2D shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::vector<std::uint8_t> png = shot.EncodeToPNG();
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["png_kB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_ScreenshotPngEncode)->Unit(benchmark::kMillisecond);

}  // namespace
