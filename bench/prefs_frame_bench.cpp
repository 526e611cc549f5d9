// What the preference store's writes cost on the main thread, with the file store on disk:
// saving 200 per-stage records within one frame (written once at the frame's end), the same
// 200 records each written at once (as a change between frames is, and as every change was
// written before writes were gathered per frame), and a frame that sets 50 secure preferences.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/store/FilePrefStore.h"
#include "platform/store/PlayerPrefs.h"
#include "storage/GameData.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/SSD.h"

namespace {

// Runs a function in the update phase of every frame.
class FrameWork : public engine::Component {
public:
    std::function<void()> work;

protected:
    void Update() override {
        if (work) work();
    }
};

// A file store in a folder of its own, installed as the game's store, on a running engine.
struct PrefsOnDisk {
    std::filesystem::path folder;
    std::unique_ptr<engine::ScopedPrefStore> prefs;
    engine::HeadlessBackend backend{engine::HeadlessOptions{.recordDrawing = false}};
    FrameWork* frame = nullptr;

    PrefsOnDisk() {
        folder = std::filesystem::temp_directory_path() / ("prefs_frame_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        prefs = std::make_unique<engine::ScopedPrefStore>(std::make_shared<engine::FilePrefStore>(folder / "prefs.dat"));
        frame = engine::GameObject::Create("FrameWork")->AddComponent<FrameWork>();
    }
    ~PrefsOnDisk() {
        prefs.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

// The 200 records of a save, each changed (so each is a real change of the store).
void SaveRecords(const GameData& save, int round) {
    for (int stage = 1; stage <= 200; ++stage) {
        SSD record;
        record.BestScore = 1000 + stage;
        record.FailCount = round;
        record.TotalPlayCnt = round + stage;
        save.SSD_Save(stage, record);
    }
}

void BM_Save200StageRecordsInOneFrame(benchmark::State& state) {
    PrefsOnDisk disk;
    GameData save;
    int round = 0;
    disk.frame->work = [&] { SaveRecords(save, ++round); };
    for (auto _ : state) disk.backend.Step();
}
BENCHMARK(BM_Save200StageRecordsInOneFrame)->Unit(benchmark::kMillisecond);

void BM_Save200StageRecordsEachWrittenAtOnce(benchmark::State& state) {
    PrefsOnDisk disk;
    GameData save;
    int round = 0;
    for (auto _ : state) SaveRecords(save, ++round);  // between frames: every change goes out at once
}
BENCHMARK(BM_Save200StageRecordsEachWrittenAtOnce)->Unit(benchmark::kMillisecond);

void BM_FrameSetting50Preferences(benchmark::State& state) {
    PrefsOnDisk disk;
    int round = 0;
    disk.frame->work = [&] {
        ++round;
        for (int i = 0; i < 50; ++i) SecurityPlayerPrefs::SetInt("bench_key_" + std::to_string(i), round * 50 + i);
    };
    for (auto _ : state) disk.backend.Step();
}
BENCHMARK(BM_FrameSetting50Preferences)->Unit(benchmark::kMillisecond);

}  // namespace
