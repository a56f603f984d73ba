// Costs of keyed loads: a request GameAssets serves from its finished table (what the pool and
// the audio service pay per spawn or sound), and a whole load of a small text asset finished inline.
#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "foundation/assets/GameAssets.h"
#include "testkit/TempDirectory.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using namespace engine;

// A hundred small clips in a temporary folder, removed afterwards.
struct ClipFolder {
    testkit::TempDirectory folder;
    std::filesystem::path root = folder.Path();
    ClipFolder() {
        std::filesystem::create_directories(root / "Sounds");
        for (int i = 0; i < 100; ++i) std::ofstream(root / "Sounds" / ("Clip" + std::to_string(i) + ".txt")) << "clip";
    }
};

void BM_GameAssetsCachedRequest(benchmark::State& state) {
    ClipFolder clips;
    Runtime runtime(std::make_shared<ManualClock>());
    auto store = std::make_shared<AssetStore>();
    store->SetRoot(clips.root);
    foundation::GameAssets assets(store);
    for (int i = 0; i < 100; ++i) assets.ForceLoadAsset<TextAsset>("Sounds/Clip" + std::to_string(i));
    const std::string key = "Sounds/Clip42";
    for (auto _ : state) {
        auto handle = assets.LoadAssetAsync<TextAsset>(key);
        benchmark::DoNotOptimize(handle);
    }
}
BENCHMARK(BM_GameAssetsCachedRequest);

void BM_AssetStoreLoadFinishedInline(benchmark::State& state) {
    ClipFolder clips;
    Runtime runtime(std::make_shared<ManualClock>(), RuntimeOptions{true, 1});
    auto store = std::make_shared<AssetStore>();
    store->SetRoot(clips.root);
    for (auto _ : state) {
        auto handle = store->LoadAssetAsync<TextAsset>("Sounds/Clip7");
        benchmark::DoNotOptimize(handle.WaitForCompletion());
        store->Release(handle);
    }
    runtime.Step();
}
BENCHMARK(BM_AssetStoreLoadFinishedInline);

} // namespace
