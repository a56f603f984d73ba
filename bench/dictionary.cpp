/*
 * Compares engine::Dictionary with std::unordered_map on the same 10,000 string keys, for filling
 * an empty table and for looking up every key. Keys() hands all four benchmarks one list, and each
 * key maps to its index there. Items processed count single keys, so the rates are per key, not
 * per pass.
 */
#include "engine/collections/Dictionary.h"

#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kKeys = 10'000;

const std::vector<std::string>& Keys() {
    // Built on the first call, which each benchmark makes before its loop, so making the strings
    // is not timed.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> made;
        made.reserve(kKeys);
        // Distinct i give distinct keys: 2 gives "LD-Key15838". The largest product, 9999 * 7919 =
        // 79,182,081, fits in an int.
        for (int i = 0; i < kKeys; ++i) made.push_back("LD-Key" + std::to_string(i * 7919));
        return made;
    }();
    return keys;
}

void DictionaryInsert(benchmark::State& state) {
    const auto& keys = Keys();
    for (auto _ : state) {
        // A new table per iteration, so its growth and destruction are timed with the inserts.
        engine::Dictionary<std::string, int> dictionary;
        for (int i = 0; i < kKeys; ++i) dictionary.Add(keys[i], i);
        benchmark::DoNotOptimize(dictionary.Count());
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(DictionaryInsert);

void UnorderedMapInsert(benchmark::State& state) {
    const auto& keys = Keys();
    for (auto _ : state) {
        std::unordered_map<std::string, int> map;
        for (int i = 0; i < kKeys; ++i) map.emplace(keys[i], i);
        benchmark::DoNotOptimize(map.size());
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(UnorderedMapInsert);

void DictionaryLookup(benchmark::State& state) {
    const auto& keys = Keys();
    engine::Dictionary<std::string, int> dictionary;
    for (int i = 0; i < kKeys; ++i) dictionary.Add(keys[i], i);
    for (auto _ : state) {
        long sum = 0;
        // Dereferenced unchecked because every key was added above; the sum is 49,995,000, within
        // a 32-bit long.
        for (const auto& key : keys) sum += *dictionary.Find(key);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(DictionaryLookup);

void UnorderedMapLookup(benchmark::State& state) {
    const auto& keys = Keys();
    std::unordered_map<std::string, int> map;
    for (int i = 0; i < kKeys; ++i) map.emplace(keys[i], i);
    for (auto _ : state) {
        long sum = 0;
        for (const auto& key : keys) sum += map.find(key)->second;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(UnorderedMapLookup);

} // namespace
