/*
 * Measures saving and loading ten local-data objects through HandleLocalUserDataServices, on a
 * SQLite preference store in a temporary directory. BenchData<N> turns one set of fields into ten
 * distinct types, RegisterAll registers them and returns their keys, and BenchProfile owns the
 * registry, keys and store that its services work on. Both benchmarks call Load to obtain the
 * objects, fill them through their common base and write them with SaveAll. The load benchmark
 * then reads the stored data back with a new service in each iteration.
 */
#include "foundation/log/ILogService.h"
#include "foundation/userdata/HandleLocalUserDataServices.h"
#include "foundation/userdata/UserDataTypes.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "testkit/TempDirectory.h"

#include <benchmark/benchmark.h>
#include <boost/describe/class.hpp>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A log that drops everything, so the benchmark measures the store and not the console.
class SilentLog final : public foundation::ILogService {
public:
    void Log(std::string_view, foundation::LogLevel) override {}
    void LogWithColor(std::string_view, std::optional<engine::Color>) override {}
    void Warning(std::string_view) override {}
    void Error(std::string_view) override {}
    void Exception(const std::exception&) override {}
};

struct Item {
    int id = 0;
    int count = 0;
    float progress = 0.f;
    bool unlocked = false;
    std::string tag;
};
// Code that walks the described members sees just the names listed here, so a new field must be
// added to this list too.
BOOST_DESCRIBE_STRUCT(Item, (), (id, count, progress, unlocked, tag))

// Fields of the size of the game's local-data classes: a few dozen values and long lists.
struct BenchFields : foundation::ILocalData {
    int level = 0, coins = 0, gems = 0, lives = 5, stars = 0, streak = 0, sessions = 0, boosters = 0;
    float musicVolume = 0.8f, soundVolume = 0.6f, playTime = 0.f, rating = 0.f;
    double spent = 0.0, earned = 0.0;
    bool music = true, sound = true, vibration = true, tutorialDone = false, adsRemoved = false;
    std::string playerName, country, lastLevelId, abGroup;
    engine::DateTime firstOpen{2024, 1, 2, 3, 4, 5, engine::DateTimeKind::Utc};
    engine::DateTime lastOpen{2024, 6, 7, 8, 9, 10, 11, engine::DateTimeKind::Utc};
    std::vector<int> levelScores;
    std::vector<float> levelTimes;
    std::vector<std::string> seenTips;
    std::vector<Item> items;
    std::map<std::string, int> counters;

    void Init() override {}
    // The lists are bases, public, protected and private members. A field added above but not here
    // stays invisible to code that works from the description.
    BOOST_DESCRIBE_CLASS(BenchFields, (),
                         (level, coins, gems, lives, stars, streak, sessions, boosters, musicVolume, soundVolume,
                          playTime, rating, spent, earned, music, sound, vibration, tutorialDone, adsRemoved,
                          playerName, country, lastLevelId, abGroup, firstOpen, lastOpen, levelScores, levelTimes,
                          seenTips, items, counters),
                         (), ())
};

// N is not used in the body; it only makes each instantiation a separate type with its own
// TypeKey. The fields are reached through the described base.
template <int N>
struct BenchData : BenchFields {
    BOOST_DESCRIBE_CLASS(BenchData, (BenchFields), (), (), ())
};

constexpr int kClasses = 10;

// The comma fold registers the types in the order of N, and the returned keys keep that order, so
// key 3 belongs to BenchData<3>, registered as "BenchData3".
template <int... N>
std::vector<engine::TypeKey> RegisterAll(engine::TypeRegistry& registry, std::integer_sequence<int, N...>) {
    (foundation::RegisterLocalData<BenchData<N>>(registry, "bench", "BenchData" + std::to_string(N),
                                                  "Bench.BenchData" + std::to_string(N)),
     ...);
    return {engine::TypeKey::Of<BenchData<N>>()...};
}

// Appends to the lists without clearing them, so it is meant for a new object: a second call would
// double the vectors, while emplace would leave existing counters as they are.
void Fill(BenchFields& data, int seed) {
    data.level = 120 + seed;
    data.coins = 45210;
    data.playerName = "Player " + std::to_string(seed);
    data.country = "DE";
    const int count = 50 + seed * 15; // 50 to 185 entries per list
    for (int i = 0; i < count; ++i) {
        data.levelScores.push_back(i * 37 % 1000);
        data.levelTimes.push_back(static_cast<float>(i) * 1.37f + 0.1f);
        data.seenTips.push_back("tip_" + std::to_string(i));
        data.items.push_back(Item{i, i % 7, static_cast<float>(i) / 3.f, i % 2 == 0, "item_" + std::to_string(i)});
        data.counters.emplace("counter_" + std::to_string(i), i);
    }
}

class BenchProfile {
public:
    BenchProfile() {
        types_ = RegisterAll(registry_, std::make_integer_sequence<int, kClasses>());
        store_ = std::make_shared<platform::SqlitePreferenceStore>(directory_ / "preferences.db");
    }

    // Each service gets its own log but the same store, so what one service saves a later one can
    // load.
    std::unique_ptr<foundation::HandleLocalUserDataServices> NewServices() {
        return std::make_unique<foundation::HandleLocalUserDataServices>(std::make_shared<SilentLog>(), store_,
                                                                         registry_);
    }
    const std::vector<engine::TypeKey>& Types() const { return types_; }

private:
    testkit::TempDirectory directory_; // first: removed after the store is closed
    engine::TypeRegistry registry_;
    std::vector<engine::TypeKey> types_;
    std::shared_ptr<platform::SqlitePreferenceStore> store_;
};

// Ten filled objects converted and written in one durable save per iteration.
void UserDataSaveAll(benchmark::State& state) {
    // Declared before the services, so it is destroyed after them; a store reference held any
    // longer could keep the database open while the directory is removed.
    BenchProfile profile;
    auto services = profile.NewServices();
    auto objects = services->Load(profile.Types()).GetResult();
    // The index doubles as the seed, so later objects hold longer lists. A cast to a reference
    // throws std::bad_cast on a wrong type instead of giving null.
    for (int i = 0; i < kClasses; ++i) Fill(dynamic_cast<BenchFields&>(*objects[i]), i);
    auto& first = dynamic_cast<BenchFields&>(*objects[0]);
    // Only the first object changes between iterations; the other nine keep the values from Fill.
    for (auto _ : state) {
        ++first.coins; // a real change every time
        services->SaveAll().GetResult();
    }
    state.SetItemsProcessed(state.iterations() * kClasses);
}
BENCHMARK(UserDataSaveAll)->Unit(benchmark::kMicrosecond);

// The same ten texts read back into new objects, as at start-up.
void UserDataLoad(benchmark::State& state) {
    BenchProfile profile;
    {
        // This block destroys the writing service and its objects before timing starts, so the
        // loop begins with the stored data alone.
        auto services = profile.NewServices();
        auto objects = services->Load(profile.Types()).GetResult();
        for (int i = 0; i < kClasses; ++i) Fill(dynamic_cast<BenchFields&>(*objects[i]), i);
        services->SaveAll().GetResult();
    }
    for (auto _ : state) {
        // A new service each time keeps objects held by an earlier one from standing in for a
        // read. Building and destroying the service and the objects is therefore part of the
        // measured time.
        auto services = profile.NewServices();
        auto objects = services->Load(profile.Types()).GetResult();
        benchmark::DoNotOptimize(objects.data());
    }
    state.SetItemsProcessed(state.iterations() * kClasses);
}
BENCHMARK(UserDataLoad)->Unit(benchmark::kMicrosecond);

} // namespace
