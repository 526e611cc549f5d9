// Cost of the secure preferences: one typed get and set (hash + cipher), and one durable
// write of the file store (whole file rewritten, flushed and renamed) at the size of a
// full save (about 350 entries).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "platform/store/FilePrefStore.h"
#include "platform/store/PlayerPrefs.h"
#include "storage/SecurityPlayerPrefs.h"

static void BM_SecurePrefsSetGet(benchmark::State& state) {
    engine::ScopedPrefStore scope;
    int value = 0;
    for (auto _ : state) {
        SecurityPlayerPrefs::SetInt("MyGold", ++value);
        benchmark::DoNotOptimize(SecurityPlayerPrefs::GetInt("MyGold", 0));
    }
}
BENCHMARK(BM_SecurePrefsSetGet);

static void BM_FileStoreDurableWrite(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "prefs_bench_XXXXXX").string();
    const std::filesystem::path dir = ::mkdtemp(pattern.data());
    {
        auto store = std::make_shared<engine::FilePrefStore>(dir / "prefs.dat");
        engine::ScopedPrefStore scope(store);
        for (int i = 0; i < state.range(0); ++i) {
            SecurityPlayerPrefs::SetString("SSD_" + std::to_string(i), std::string(120, 'x'));
        }
        std::int64_t value = 0;
        for (auto _ : state) store->SetInt("counter", ++value);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FileStoreDurableWrite)->Arg(10)->Arg(350)->Unit(benchmark::kMicrosecond);
