#include "platform/prefs/SqlitePreferenceStore.h"
#include "testkit/TempDirectory.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kKeys = 10;
constexpr std::size_t kValueSize = 4096;

// A store in a fresh temporary directory, removed afterwards.
class BenchStore {
public:
    BenchStore() : store_(std::make_unique<platform::SqlitePreferenceStore>(directory_ / "prefs.db")) {}
    platform::SqlitePreferenceStore& Store() { return *store_; }

private:
    testkit::TempDirectory directory_; // first: removed after the store is closed
    std::unique_ptr<platform::SqlitePreferenceStore> store_;
};

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) keys.push_back("LD-PlayerData" + std::to_string(i));
    return keys;
}

// Ten 4 KB profile texts written and made durable: one transaction with a full sync per iteration.
void PrefsSetStringAndSave(benchmark::State& state) {
    BenchStore bench;
    const auto keys = Keys();
    std::string value(kValueSize, 'x');
    int round = 0;
    for (auto _ : state) {
        value[0] = static_cast<char>('a' + round++ % 26); // a real change every time
        for (const auto& key : keys) bench.Store().SetString(key, value);
        bench.Store().Save();
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
    state.SetBytesProcessed(state.iterations() * kKeys * static_cast<std::int64_t>(kValueSize));
}
BENCHMARK(PrefsSetStringAndSave)->Unit(benchmark::kMicrosecond);

void PrefsGetString(benchmark::State& state) {
    BenchStore bench;
    const auto keys = Keys();
    for (const auto& key : keys) bench.Store().SetString(key, std::string(kValueSize, 'x'));
    bench.Store().Save();
    for (auto _ : state) {
        for (const auto& key : keys) benchmark::DoNotOptimize(bench.Store().GetString(key));
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(PrefsGetString);

} // namespace
