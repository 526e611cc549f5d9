// The whole-save JSON of a backup or a cloud save: written from the save and read back
// through the checked import, and the same sealed as a backup (AES-CBC and Base64) and
// opened, for a save with a best-star digit for every shipped stage.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Settings.h"
#include "services/Encrypt.h"
#include "storage/GameData.h"

namespace {

GameData FullSave() {
    GameData save;
    save.MyGold = 123456;
    save.MyStar = 700;
    save.CurrentStage = 291;
    save.BestStartData = std::string(292, '3');
    save.MyItemCnt = {4, 5, 6};
    return save;
}

}  // namespace

static void BM_WholeSaveJsonRoundTrip(benchmark::State& state) {
    const GameData save = FullSave();
    for (auto _ : state) {
        const std::string json = save.ToSaveJson();
        benchmark::DoNotOptimize(GameData::FromSaveJson(json));
    }
}
BENCHMARK(BM_WholeSaveJsonRoundTrip);

static void BM_BackupBlobRoundTrip(benchmark::State& state) {
    engine::Settings::Set("server.backup_key", "5830271946128305");
    engine::Settings::Set("server.backup_iv", "7194620538417263");
    const std::string json = FullSave().ToSaveJson();
    for (auto _ : state) {
        const std::string blob = Encrypt::BackupBlob(json);
        benchmark::DoNotOptimize(Encrypt::OpenBackupBlob(blob));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(json.size()));
}
BENCHMARK(BM_BackupBlobRoundTrip);
