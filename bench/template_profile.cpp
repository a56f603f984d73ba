// Saving and loading the template's player profile over the real store, against a bare SQLite
// loop writing and reading the same bytes (the floor).

#include "foundation/userdata/BaseHandleUserDataServices.h"
#include "foundation/userdata/IHandleUserDataServices.h"
#include "platform/prefs/PreferenceStore.h"
#include "template/animation/QentroFlyingAnimationController.h"
#include "template/data/QentroAdsData.h"
#include "template/data/QentroDailyRewardData.h"
#include "template/data/QentroFTUEData.h"
#include "template/data/QentroInventoryData.h"
#include "template/data/QentroUserLevelData.h"
#include "template/signals/QentroSignalInstaller.h"
#include "template/userdata/QentroLocalDataInstaller.h"
#include "template/userdata/UserDataManager.h"
#include "testkit/ProjectScopeFixture.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace game_template;

// Compares saving and loading a filled player profile through the game's own services with the
// same key and text rows going straight to SQLite. TemplateProject builds the project scope, loads
// the user data, fills it with fixed content and can hand out the serialized rows. BareSqlite
// takes those rows and writes or reads them with prepared statements. In the benchmarks a profile
// must be built and loaded before it is filled, since filling changes the live data objects that a
// later save or serialization reads.
constexpr int kLevels = 100;
constexpr int kItems = 200;

// The project scope as the game builds it, with the template's profile on the SQLite file of a
// fresh data directory.
class TemplateProject : public testkit::ProjectScopeFixture {
public:
    // Drops any default store left from before, ahead of the first Build.
    TemplateProject() { platform::PreferenceStore::ResetDefault(); }
    ~TemplateProject() override {
        // The project is released before the default store is reset, here and in Close, so the
        // scope does not outlive the store's reset by this reference.
        project.reset();
        platform::PreferenceStore::ResetDefault();
    }

    void Build() {
        project = BuildProject([](engine::di::ContainerBuilder& builder) {
            QentroSignalInstaller::DeclareQentroSignals(builder);
            QentroLocalDataInstaller::RegisterQentroLocalData(builder);
            // The inventory flies its rewards through it.
            builder.Register<QentroFlyingAnimationController>(engine::di::Lifetime::Singleton).AsSelf();
        });
    }
    // The load is a task that needs the runtime to step. An exception is thrown if stepping ends
    // before the task does, so no benchmark goes on with a half loaded profile.
    void Load() {
        auto load = project->Resolve<UserDataManager>()->LoadUserData();
        if (!runtime.RunUntil([&] { return load.IsCompleted(); })) throw std::runtime_error("the load never ended");
        load.GetResult();
    }
    void Close() {
        project.reset();
        platform::PreferenceStore::ResetDefault();
    }
    void Restart() {
        Close();
        Build();
        Load();
    }
    template <class T>
    std::shared_ptr<T> Get() {
        return project->Resolve<T>();
    }
    // Unlike Load, this reads the result without stepping the runtime, so the save has to be
    // complete when the call returns.
    void SaveAll() { Get<foundation::IHandleUserDataServices>()->SaveAll().GetResult(); }
    // The (key, text) pairs a save of all data writes.
    std::vector<std::pair<std::string, std::string>> Texts() {
        // The cache and the serializer settings are reached through the base implementation, so
        // the resolved interface is cast to it.
        auto store = std::dynamic_pointer_cast<foundation::BaseHandleUserDataServices>(
            Get<foundation::IHandleUserDataServices>());
        std::vector<std::pair<std::string, std::string>> texts;
        // Serializes the live objects, so changes made since the load are included even if they
        // were not saved.
        for (const auto& [key, data] : store->UserDataCache()) {
            texts.emplace_back(key, store->Settings().SerializeObject(data.get()));
        }
        return texts;
    }
    void ClearLog() { runtime.Log().Clear(); }
    std::filesystem::path Directory() const { return dataDirectory.Path(); }

    // A profile some weeks into the game.
    void Fill() {
        auto levels = Get<QentroUserLevelData>();
        // All hundred levels below are passed, which puts the player on level 101.
        levels->CurrentLevel = kLevels + 1;
        for (int level = 1; level <= kLevels; ++level) {
            // The remainders vary the records without randomness: level 7 gets 3 and 1, level 8
            // gets 0 and 2. Every run therefore stores the same text.
            levels->LevelToLevelData.Set(
                level, std::make_shared<LevelData>(level, LevelData::Status::Passed, level % 4, level % 3, 1));
        }
        auto inventory = Get<QentroInventoryData>();
        for (int i = 0; i < kItems; ++i) {
            // Starting at 1000 keeps the ids the same length, from Item1000 to Item1199.
            const std::string id = "Item" + std::to_string(1000 + i);
            // The status cycles through the values 0 to 3, and the progress below through 0 to 4.
            auto item = std::make_shared<QentroItemData>(id, nullptr, nullptr,
                                                         static_cast<QentroItemData::Status>(i % 4));
            item->RemainingAdsProgress = i % 5;
            inventory->IDToItemData.Set(id, item);
            // Chooses one item in 25, which gives eight categories: i = 50 sets Category2 to
            // Item1050.
            if (i % 25 == 0) inventory->CategoryToChosenItem.Set("Category" + std::to_string(i / 25), id);
        }
        // The save benchmark looks up "Coin" by this id and changes it on every pass.
        for (const char* id : {"Coin", "ChestRoomKey", "LuckySpinFreeTurn"}) {
            inventory->IDToCurrencyData.Set(id, std::make_shared<QentroCurrencyData>(id, 4200, 999999, 98000));
        }
        auto ftue = Get<QentroFTUEData>();
        for (int step = 0; step < 20; ++step) ftue->FinishedStep.push_back("tutorial_step_" + std::to_string(step));
        // A copy of the list, so all twenty finished steps also count as rewarded.
        ftue->RewardedStep = ftue->FinishedStep;
        // Replaces whatever the load put there with exactly seven claimed entries.
        Get<QentroDailyRewardData>()->RewardStatus.assign(7, RewardStatus::Claimed);
        Get<QentroAdsData>()->WatchedRewardedAds = 57;
    }

    std::shared_ptr<engine::di::LifetimeScope> project;

private:
    // The test framework's base class requires a body; the empty one lets the fixture be created
    // as an ordinary object.
    void TestBody() override {}
};

// The floor: the same rows written in one transaction by a bare loop, with the store's settings.
class BareSqlite {
public:
    // The settings come first, then the table, then the statements, because preparing a statement
    // fails if its table does not exist.
    explicit BareSqlite(const std::filesystem::path& file) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) throw std::runtime_error("open");
        // Set before the switch to WAL, so SQLite can keep the log's index in private memory
        // instead of a shared memory file.
        Exec("PRAGMA locking_mode=EXCLUSIVE");
        Exec("PRAGMA journal_mode=WAL");
        // In WAL mode this syncs the log at each commit, so a write pays for durability.
        Exec("PRAGMA synchronous=FULL");
        Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
        // Writing an existing key updates its row instead of failing, so repeated writes keep the
        // row count constant.
        sqlite3_prepare_v2(db_,
                           "INSERT INTO prefs(key, kind, value) VALUES(?1, 0, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                           -1, &upsert_, nullptr);
        sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &select_, nullptr);
    }
    ~BareSqlite() {
        // Statements are finalized before the close, because sqlite3_close refuses a connection
        // that still has some.
        sqlite3_finalize(upsert_);
        sqlite3_finalize(select_);
        sqlite3_close(db_);
    }
    BareSqlite(const BareSqlite&) = delete;
    BareSqlite& operator=(const BareSqlite&) = delete;

    // All rows share one transaction, so a call costs one commit however many rows there are.
    void Write(const std::vector<std::pair<std::string, std::string>>& rows) {
        Exec("BEGIN IMMEDIATE");
        for (const auto& [key, text] : rows) {
            // SQLITE_STATIC binds the text without a copy; the rows must stay unchanged until the
            // step has run. Parameters count from 1.
            sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_text(upsert_, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            if (sqlite3_step(upsert_) != SQLITE_DONE) throw std::runtime_error("upsert");
            // A statement that has been stepped must be reset before new values can be bound to
            // it.
            sqlite3_reset(upsert_);
        }
        Exec("COMMIT");
    }
    std::vector<std::pair<std::string, std::string>> Read() {
        std::vector<std::pair<std::string, std::string>> rows;
        while (sqlite3_step(select_) == SQLITE_ROW) {
            // The column pointers are valid only until the next step, so the text is copied into
            // strings. Columns count from 0, and 2 is the value; the kind is skipped.
            rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(select_, 0)),
                              reinterpret_cast<const char*>(sqlite3_column_text(select_, 2)));
        }
        // Ends the read and lets a later call start again at the first row.
        sqlite3_reset(select_);
        return rows;
    }

private:
    // The exception carries the SQL text, which tells which statement failed.
    void Exec(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sql);
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
};

// Counts keys as well as texts: the pair "ab" and "cde" adds 5.
std::size_t Bytes(const std::vector<std::pair<std::string, std::string>>& rows) {
    std::size_t bytes = 0;
    for (const auto& [key, text] : rows) bytes += key.size() + text.size();
    return bytes;
}

// Every record converted and written in one durable save, as after each level result.
void TemplateProfileSaveAll(benchmark::State& state) {
    TemplateProject profile;
    profile.Build();
    profile.Load();
    profile.Fill();
    // Points at the live record in the inventory, so a change made through it reaches the next
    // save.
    auto coin = profile.Get<QentroInventoryData>()->IDToCurrencyData.At("Coin");
    // Measured once before the timing, so later changes in the coin value's length are not
    // followed.
    const std::size_t bytes = Bytes(profile.Texts());
    for (auto _ : state) {
        ++coin->Value; // a real change every time
        profile.SaveAll();
        // The captured "Saved" lines would pile up; clearing them now and then costs next to nothing.
        if (coin->Value % 64 == 0) profile.ClearLog();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["records"] = static_cast<double>(profile.Texts().size());
}
BENCHMARK(TemplateProfileSaveAll)->Unit(benchmark::kMicrosecond);

// The same bytes in one transaction by the bare loop.
void TemplateProfileSaveFloor(benchmark::State& state) {
    std::vector<std::pair<std::string, std::string>> rows;
    {
        // The profile exists only to produce the rows and is gone before the bare database is
        // opened.
        TemplateProject profile;
        profile.Build();
        profile.Load();
        profile.Fill();
        rows = profile.Texts();
    }
    // Declared before the database, so the file is closed before its folder is removed.
    testkit::TempDirectory directory;
    BareSqlite sqlite(directory / "floor.db");
    // The first pass inserts the rows; later passes update them in place.
    for (auto _ : state) sqlite.Write(rows);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Bytes(rows)));
}
BENCHMARK(TemplateProfileSaveFloor)->Unit(benchmark::kMicrosecond);

// The start of a run: the preference file opened and read, every record loaded and made live.
void TemplateProfileLoadAtStart(benchmark::State& state) {
    TemplateProject profile;
    profile.Build();
    profile.Load();
    profile.Fill();
    // Puts the filled profile in the store, where the loads below find it.
    profile.SaveAll();
    for (auto _ : state) {
        // Closing and rebuilding the scope is left out of the timing. A new project and a reset
        // store mean that Load cannot reuse objects from the pass before.
        state.PauseTiming();
        profile.Close();
        profile.ClearLog();
        profile.Build();
        state.ResumeTiming();
        profile.Load();
    }
    // Confirms that the last load brought back all 100 levels, since loading an empty profile
    // would look fast.
    if (profile.Get<QentroUserLevelData>()->LevelToLevelData.Count() != kLevels) state.SkipWithError("not loaded");
}
BENCHMARK(TemplateProfileLoadAtStart)->Unit(benchmark::kMicrosecond);

// The floor of the load: opening the same file and reading its rows.
void TemplateProfileLoadFloor(benchmark::State& state) {
    testkit::TempDirectory directory;
    {
        TemplateProject profile;
        profile.Build();
        profile.Load();
        profile.Fill();
        // The temporary closes its connection at the end of this statement, which releases the
        // exclusive lock before the loop opens the file.
        BareSqlite(directory / "floor.db").Write(profile.Texts());
    }
    for (auto _ : state) {
        // Opening, settings, statement preparation and closing are all inside the timed pass.
        BareSqlite sqlite(directory / "floor.db");
        benchmark::DoNotOptimize(sqlite.Read());
    }
}
BENCHMARK(TemplateProfileLoadFloor)->Unit(benchmark::kMicrosecond);

} // namespace
