// Stage files: reading (file, un-contraction, parse, the stage rules), writing (contraction,
// file), and the same stage parsed as plain JSON by nlohmann alone, so the contraction's
// share shows.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"
#include "platform/core/Resources.h"
#include "storage/DataManager.h"
#include "storage/StageCheck.h"
#include "storage/StorageLibrary.h"

namespace {

// A typical stage: holes in the corners, a frame of cages, bread and wafer floors, two
// conveyer segments, four goals and spawn rules, without gravity.
Stage TypicalStage() {
    Stage s;
    s.CreateGravity();
    // Cells are numbered row by row, nine to a row, so cell 40 is x 4, y 4, the middle of the
    // board.
    for (int i = 0; i < Stage::CellCount; ++i) {
        const int x = i % 9;
        const int y = i / 9;
        s.colors[i] = ColorType::Rnd;
        auto& layers = s.panels[i].listinfo;
        // Two columns and two rows at each corner become holes, 16 cells in all. The continue
        // keeps them to the single empty layer, with no item and no colour.
        if ((x < 2 || x > 6) && (y < 2 || y > 6)) {
            layers = {{PanelType::Default_Empty, -1, 0, ""}};
            s.items[i] = ItemType::None;
            s.colors[i] = ColorType::None;
            continue;
        }
        // Assigning starts the list afresh with the base layer; the special layers are pushed
        // after it.
        layers = {{PanelType::Default_Full, -1, 0, ""}};
        if (y == 4) layers.push_back({PanelType::Wafer_floor, 1, 0, ""});
        // Columns 2 and 6 lie just inside the holes, so all nine rows of both get a cage: 18 cages
        // for a goal of 10.
        if (x == 2 || x == 6) layers.push_back({PanelType::Ice_Cage, 2, 0, ""});
        // Cells 75, 76 and 77 hold bread in place of an item, exactly the three the bread goal
        // asks for.
        if (y == 8 && x > 2 && x < 6) {
            layers.push_back({PanelType::Bread_Block, 2, 0, ""});
            s.items[i] = ItemType::None;
        }
    }
    // The belts are added after the loop because the loop replaces each cell's layers. Cell 37 is
    // x 1, y 4, so its belt lies on a wafer floor; cell 38 beside it also has a cage. The belt's
    // own settings are JSON kept as a string, so its quotes and line breaks are escaped inside the
    // stage's JSON.
    s.panels[37].listinfo.push_back(
        {PanelType::ConveyerBelt, 1, 0,
         "{\r\n\t\"Type\": \"Start\",\r\n\t\"Dir_In\": \"Left\",\r\n\t\"Dir_Out\": \"Right\",\r\n\t\"WaropIndex\": 37\r\n}"});
    s.panels[38].listinfo.push_back(
        {PanelType::ConveyerBelt, 1, 0,
         "{\r\n\t\"Type\": \"End\",\r\n\t\"Dir_In\": \"Left\",\r\n\t\"Dir_Out\": \"Top\",\r\n\t\"WaropIndex\": 37\r\n}"});
    s.defaultSpawnLine.fill(true);
    s.foodSpawnLine.fill(true);
    s.appearColor = {true, true, true, true, true, false};
    s.scoreStar1 = 4000;
    s.scoreStar2 = 9000;
    s.scoreStar3 = 15000;
    s.limit_Move = 28;
    s.isOrderNMission = true;
    s.isWaferMission = true;
    s.isFoodMission = true;
    s.missionInfo = {{MissionType::OrderN, MissionKind::IceCage, 10},
                     {MissionType::OrderN, MissionKind::Bread, 3},
                     {MissionType::Wafer, MissionKind::Wafer, 5},
                     {MissionType::Food, MissionKind::StrawberryCake, 2}};
    s.food_MaxExist = 2;
    s.food_Interval = 4;
    s.food_SpawnCnt = 1;
    s.focus = {40, 41};
    return s;
}

// Shared input of the benchmarks below: one stage as an object, as pretty JSON, as contracted text
// and as a saved file, so their times are about the same content.
struct BenchFiles {
    std::filesystem::path dir;
    Stage stage;
    std::string pretty;
    std::string contracted;

    // The roots must point at the temporary folder before SaveStage runs. They stay there for the
    // rest of the process.
    BenchFiles() : dir(std::filesystem::temp_directory_path() / "storage_stage_bench"), stage(TypicalStage()) {
        StorageLibrary::Register();
        std::filesystem::create_directories(dir);
        engine::Resources::SetRoot(dir);
        JFileMgr::SetRoot(dir);
        pretty = engine::json::ToJson(stage);
        contracted = DataManager::Contraction(pretty);
        DataManager::SaveStage(1, stage, 0, false);  // into the stage folder the reader reads
    }
    // The error_code overload reports a failed removal without throwing, which would end the
    // program from a destructor.
    ~BenchFiles() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

// Built on the first call and destroyed at program exit. Each benchmark calls this before its
// loop, so the set-up is not timed.
BenchFiles& Files() {
    static BenchFiles files;
    return files;
}

void BM_StageLoad(benchmark::State& state) {
    auto& files = Files();
    for (auto _ : state) {
        auto stage = DataManager::LoadStage(1, 0);
        if (!stage) state.SkipWithError("the stage is refused");
        benchmark::DoNotOptimize(stage);
    }
    // Throughput counts the contracted text, not the longer pretty form.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files.contracted.size()));
}
BENCHMARK(BM_StageLoad);

// The stage rules every load runs, and the nesting scan in front of every JSON parse.
void BM_StageCheck(benchmark::State& state) {
    const Stage& stage = Files().stage;
    for (auto _ : state) benchmark::DoNotOptimize(StageCheck::Check(stage));
}
BENCHMARK(BM_StageCheck);

void BM_JsonNestingOfAStage(benchmark::State& state) {
    const std::string& pretty = Files().pretty;
    for (auto _ : state) benchmark::DoNotOptimize(engine::JsonTooDeepAt(pretty));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pretty.size()));
}
BENCHMARK(BM_JsonNestingOfAStage);

// Starts from text in memory, so no file is read. Taking off BM_StageUnContraction's time leaves
// roughly the parse into a Stage.
void BM_StageUnContractAndParse(benchmark::State& state) {
    auto& files = Files();
    for (auto _ : state) {
        auto stage = engine::json::Parse<Stage>(DataManager::UnContraction(files.contracted));
        benchmark::DoNotOptimize(stage);
    }
}
BENCHMARK(BM_StageUnContractAndParse);

void BM_StageUnContraction(benchmark::State& state) {
    auto& files = Files();
    for (auto _ : state) benchmark::DoNotOptimize(DataManager::UnContraction(files.contracted));
}
BENCHMARK(BM_StageUnContraction);

// Builds nlohmann's generic value tree only; nothing is converted to a Stage.
void BM_StagePlainJsonByNlohmann(benchmark::State& state) {
    auto& files = Files();
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(files.pretty));
}
BENCHMARK(BM_StagePlainJsonByNlohmann);

// Number 2 keeps these writes apart from stage 1, which BM_StageLoad reads.
void BM_StageSave(benchmark::State& state) {
    auto& files = Files();
    for (auto _ : state) benchmark::DoNotOptimize(DataManager::SaveStage(2, files.stage, 0, false));
}
BENCHMARK(BM_StageSave);

// The same stage turned into contracted text without touching the disk.
void BM_StageWriteAndContract(benchmark::State& state) {
    auto& files = Files();
    for (auto _ : state) benchmark::DoNotOptimize(DataManager::Contraction(engine::json::ToJson(files.stage)));
}
BENCHMARK(BM_StageWriteAndContract);

}  // namespace
