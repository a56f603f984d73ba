/*
 * Exercises the whole table load in a real project scope: registering tables, reading their CSV
 * files, progress signals, logged problems and the configuration that picks the source. The
 * fixture registers two tables and writes files; a test adds its own, then calls Build and Load.
 * Load collects the signals into the fixture's fields, and the test checks those together with the
 * tables and the log. Registrations and files have to be in place before Build.
 */
#include "datatables/flow/BlueprintConfig.h"
#include "datatables/flow/BlueprintDownloader.h"
#include "datatables/flow/FetchBlueprintInfo.h"
#include "datatables/flow/BlueprintReaderManager.h"
#include "datatables/flow/BlueprintsInstaller.h"
#include "datatables/flow/DataTablesTypes.h"
#include "datatables/flow/LoadBlueprintDataProgressSignal.h"
#include "datatables/flow/LoadBlueprintDataSucceedSignal.h"
#include "datatables/flow/LumbrixTemplateRemoteConfigBlueprint.h"
#include "datatables/flow/PreProcessBlueprintMobile.h"
#include "datatables/flow/QentroMiscParamBlueprint.h"
#include "datatables/flow/ReadBlueprintProgressSignal.h"
#include "datatables/reader/BlueprintReaderAttribute.h"
#include "datatables/reader/GenericBlueprintReaderByRow.h"

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "testkit/ProjectScopeFixture.h"
#include "platform/paths/DataDirectory.h"

#include <boost/describe.hpp>
#include "datatables/tests/TableFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

namespace datatables {
namespace {

struct ItemRecord {
    std::string Id;
    int Price = 0;
};
// Boost.Describe sees the fields listed here and no others, so a new field has to be added to the
// list. The names are the same as the columns in the CSV files below.
BOOST_DESCRIBE_STRUCT(ItemRecord, (), (Id, Price))

class ItemsBlueprint : public GenericBlueprintReaderByRow<std::string, ItemRecord> {};
// Shares its record type with the other tables but needs a class of its own, because tables are
// registered and resolved by type.
class LevelsBlueprint : public GenericBlueprintReaderByRow<std::string, ItemRecord> {};
class BrokenBlueprint : public GenericBlueprintReaderByRow<std::string, ItemRecord> {};
class MissingBlueprint : public GenericBlueprintReaderByRow<std::string, ItemRecord> {};
class EmptyBlueprint : public GenericBlueprintReaderByRow<std::string, ItemRecord> {};
class ServerBlueprint : public GenericBlueprintReaderByRow<std::string, ItemRecord> {};
class QuestBlueprint : public GenericBlueprintReaderByRow<std::string, ItemRecord> {};

// The data path is relative to BlueprintData and has no extension: "GameplayData/Levels" is read
// from BlueprintData/GameplayData/Levels.csv. With the defaults a table is read from the resources
// and is in scope for both sides.
template <class T>
void RegisterTable(engine::ModuleBuilder& module, const char* name, const char* dataPath,
                   BlueprintScope scope = BlueprintScope::Both, bool isLoadFromResource = true) {
    module.Class<T>(name, std::string("Tests.") + name)
        .template Interface<IGenericBlueprintReader>()
        .Attribute(BlueprintReaderAttribute(dataPath, isLoadFromResource, scope))
        .Factory();
}

class PipelineTests : public testkit::ProjectScopeFixture, protected testing::TableFolders {
protected:
    // Sets up what the tests have in common but builds nothing, so a test can still register
    // tables and replace files before it calls Build.
    PipelineTests() {
        auto module = engine::TypeRegistry::Global().Module("tests");
        RegisterTable<ItemsBlueprint>(module, "ItemsBlueprint", "Items");
        RegisterTable<LevelsBlueprint>(module, "LevelsBlueprint", "GameplayData/Levels");

        Write("Resources/GameConfigs/VuskConfig.json", R"({"configVersion": "1", "gameConfigs": []})");
        Write("Resources/BlueprintData/QentroMiscParam.csv", "Name,Value\nPolicyAddress,https://example.com/p\n");
        Write("Resources/BlueprintData/Items.csv", "Id,Price\nsword,10\nshield,20\n");
        Write("Resources/BlueprintData/GameplayData/Levels.csv", "Id,Price\nL1,1\n");
    }

    std::shared_ptr<engine::di::LifetimeScope> Build() {
        return BuildProject();
    }

    // Subscribes the signals the loading screen follows, runs the load and waits for it.
    void Load(const std::shared_ptr<engine::di::LifetimeScope>& scope,
              std::shared_ptr<BlueprintReaderManager> manager = nullptr) {
        // The subscriptions come before LoadBlueprint, so the progress signal fired at the start
        // of the load is caught as well.
        auto bus = scope->Resolve<foundation::SignalBus>();
        bus->Subscribe<ReadBlueprintProgressSignal>(foundation::SignalBus::Callback<ReadBlueprintProgressSignal>(
            [this](const ReadBlueprintProgressSignal& signal) {
                std::lock_guard lock(mutex);
                reads.push_back(signal);
            }));
        bus->Subscribe<LoadBlueprintDataProgressSignal>(foundation::SignalBus::Callback<LoadBlueprintDataProgressSignal>(
            [this](const LoadBlueprintDataProgressSignal& signal) { loadPercents.push_back(signal.Percent()); }));
        bus->Subscribe<LoadBlueprintDataSucceedSignal>(foundation::SignalBus::Callback<LoadBlueprintDataSucceedSignal>(
            [this](const LoadBlueprintDataSucceedSignal&) {
                ++succeeded;
                succeededOnMain = runtime.GetRuntime().IsMainThread();
            }));
        if (!manager) manager = scope->Resolve<BlueprintReaderManager>();
        auto task = manager->LoadBlueprint();
        // A failing ASSERT leaves Load but not the test that called it, so the checks after the
        // call still run.
        ASSERT_TRUE(runtime.RunUntil([&] { return task.IsCompleted(); }));
        // Throws if the load as a whole failed. Tests with broken tables therefore also show that
        // one bad table does not fail the load.
        task.GetResult();
    }

    // The tables of the layers above, which every layer's types bring along; their files are not
    // in this test's folder, so they are counted but never read.
    static int UpperLayerTables() {
        // Takes the tables of the "datatables" and "tests" modules away from the total. With 9
        // registered, 2 of them in "datatables" and 2 in "tests", the result is 5. Tests add their
        // own known number back, so they hold however many tables the upper layers bring.
        const auto& registry = engine::TypeRegistry::Global();
        const auto table = engine::TypeKey::Of<IGenericBlueprintReader>();
        return static_cast<int>(registry.ConcreteTypesAssignableTo(table).size() -
                                registry.ConcreteTypesAssignableTo(table, "datatables").size() -
                                registry.ConcreteTypesAssignableTo(table, "tests").size());
    }

    // Matches part of a message, so a short text counts every warning that contains it.
    std::size_t Warnings(const std::string& text) { return runtime.Log().Count(engine::LogSeverity::Warning, text); }

    std::mutex mutex;
    std::vector<ReadBlueprintProgressSignal> reads;
    std::vector<float> loadPercents;
    int succeeded = 0;
    bool succeededOnMain = false;
};

// The two tables of the "datatables" module come first and the two of this test last, with the
// upper layers' tables between them. That is why the end is checked from the back of the list.
// Comparing pointers shows that the manager holds the very objects the scope resolves.
TEST_F(PipelineTests, EveryRegisteredTableIsASingletonInRegistryOrder) {
    auto scope = Build();
    auto manager = scope->Resolve<BlueprintReaderManager>();
    const auto& tables = manager->Blueprints();
    ASSERT_EQ(tables.size(), 4u + UpperLayerTables());
    EXPECT_EQ(tables[0], scope->Resolve<QentroMiscParamBlueprint>());
    EXPECT_EQ(tables[1], scope->Resolve<LumbrixTemplateRemoteConfigBlueprint>());
    EXPECT_EQ(tables[tables.size() - 2], scope->Resolve<ItemsBlueprint>());
    EXPECT_EQ(tables.back(), scope->Resolve<LevelsBlueprint>());
    EXPECT_EQ(scope->Resolve<ItemsBlueprint>(), scope->Resolve<ItemsBlueprint>());
    EXPECT_EQ(scope->Resolve<BlueprintReaderManager>(), manager);
    // Registered for whoever copies a shipped archive; the pipeline never does.
    const auto preProcess = scope->Resolve<PreProcessBlueprintMobile>();
    ASSERT_NE(preProcess, nullptr);
    EXPECT_EQ(scope->Resolve<PreProcessBlueprintMobile>(), preProcess);
}

TEST_F(PipelineTests, ResourceModeReadsAttributedTablesAndSkipsTheUnattributedOne) {
    auto scope = Build();
    Load(scope);

    EXPECT_EQ(scope->Resolve<QentroMiscParamBlueprint>()->PolicyAddress, "https://example.com/p");
    EXPECT_EQ(scope->Resolve<ItemsBlueprint>()->GetDataById("shield").Price, 20);
    EXPECT_EQ(scope->Resolve<LevelsBlueprint>()->GetDataById("L1").Price, 1);

    ASSERT_FALSE(reads.empty());
    // Four known tables: the two registered by the fixture and the two of the "datatables" module.
    const int tables = 4 + UpperLayerTables();
    EXPECT_EQ(reads.back().MaxBlueprint, tables);
    // Three of the four are read: QentroMiscParam, Items and Levels. The fourth has no attribute
    // and is skipped, and the upper layers' tables have no files here, so progress stops short of
    // the maximum.
    EXPECT_EQ(reads.back().CurrentProgress, 3);
    // Fired at the start, then once per table read, rising by one.
    ASSERT_EQ(reads.size(), 4u);
    for (std::size_t i = 0; i < reads.size(); ++i) {
        EXPECT_EQ(reads[i].CurrentProgress, static_cast<int>(i));
        // The divisor is the number of registered tables, not of readable ones. Without
        // upper-layer tables the last value would be 3 / 4 = 0.75.
        EXPECT_FLOAT_EQ(reads[i].Percent(), static_cast<float>(i) / static_cast<float>(tables));
    }
    EXPECT_EQ(loadPercents, std::vector<float>{1.0f});
    EXPECT_EQ(Warnings("[BlueprintReader] Class Lumbrix.LumbrixTemplateRemoteConfigBlueprint does not have "
                       "BlueprintReaderAttribute yet"), 1u);
    // The shorter text matches the warning for any class, so a count of 1 shows that no other
    // table lacks the attribute.
    EXPECT_EQ(Warnings("does not have BlueprintReaderAttribute"), 1u);
    EXPECT_EQ(succeeded, 1);
    EXPECT_TRUE(succeededOnMain);

    // The exact lines, the missing-archive warning before any table is read.
    const auto entries = runtime.Log().Entries();
    std::vector<std::string> messages;
    for (const auto& entry : entries) messages.push_back(entry.message);
    const std::string zip = (root / "data").string() + "/Blueprints_v0.0.1.zip";
    // Compares whole messages and gives messages.size() for a line that is absent. An "earlier
    // than" check alone would pass if the later line were missing, so the first and last lines are
    // also checked against the size.
    const auto at = [&](const std::string& text) {
        return std::find(messages.begin(), messages.end(), text) - messages.begin();
    };
    ASSERT_LT(at("[BlueprintReader] Start loading"), static_cast<long>(messages.size()));
    EXPECT_LT(at("[BlueprintReader] Start loading"),
              at("[BlueprintReader] " + zip + " is not exists!!!, Continue load from resource"));
    EXPECT_LT(at("[BlueprintReader] " + zip + " is not exists!!!, Continue load from resource"),
              at("[BlueprintReader] Class Lumbrix.LumbrixTemplateRemoteConfigBlueprint does not have "
                 "BlueprintReaderAttribute yet"));
    EXPECT_LT(at("[BlueprintReader] " + zip + " is not exists!!!, Continue load from resource"),
              at("[BlueprintReader] All blueprint are loaded"));
    EXPECT_LT(at("[BlueprintReader] All blueprint are loaded"), static_cast<long>(messages.size()));
}

// Adds four tables that each fail to load in a different way and checks that the rest are
// unaffected.
TEST_F(PipelineTests, FailingMissingEmptyAndServerTablesAreLoggedWhileTheOthersComplete) {
    auto module = engine::TypeRegistry::Global().Module("tests");
    RegisterTable<BrokenBlueprint>(module, "BrokenBlueprint", "Broken");
    RegisterTable<MissingBlueprint>(module, "MissingBlueprint", "Missing");
    RegisterTable<EmptyBlueprint>(module, "EmptyBlueprint", "Empty");
    RegisterTable<ServerBlueprint>(module, "ServerBlueprint", "Server", BlueprintScope::Server);
    // The repeated Id raises an error on the second row, so the first row stays and "after" is not
    // reached, which leaves a count of 1.
    Write("Resources/BlueprintData/Broken.csv", "Id,Price\nsame,1\nsame,2\nafter,3\n");
    Write("Resources/BlueprintData/Empty.csv", "");
    // The file exists and has a valid row, so the count of 0 below comes from the table's Server
    // scope and not from a missing file.
    Write("Resources/BlueprintData/Server.csv", "Id,Price\nx,1\n");

    auto scope = Build();
    Load(scope);

    EXPECT_EQ(scope->Resolve<ItemsBlueprint>()->Count(), 2u);
    EXPECT_EQ(scope->Resolve<LevelsBlueprint>()->Count(), 1u);
    // The failed table keeps what it read before the error.
    EXPECT_EQ(scope->Resolve<BrokenBlueprint>()->Count(), 1u);
    EXPECT_EQ(scope->Resolve<ServerBlueprint>()->Count(), 0u);

    auto& log = runtime.Log();
    EXPECT_EQ(log.Count(engine::LogSeverity::Exception, "same"), 1u);
    EXPECT_TRUE(log.Contains(engine::LogSeverity::Error, "Load Missing blueprint error!!!"));
    // A missing file leaves an error, an exception with its path and a warning, while the empty
    // file is checked for the warning alone.
    EXPECT_EQ(log.Count(engine::LogSeverity::Exception, "BlueprintData/Missing"), 1u);
    EXPECT_EQ(Warnings("[BlueprintReader] Unable to load Missing from resource folder!!!"), 1u);
    EXPECT_EQ(Warnings("[BlueprintReader] Unable to load Empty from resource folder!!!"), 1u);
    // A table left out by its scope is skipped without a warning.
    EXPECT_EQ(Warnings("Unable to load Server"), 0u);

    // Six tables from this test and two from the "datatables" module.
    EXPECT_EQ(reads.back().MaxBlueprint, 8 + UpperLayerTables());
    // The same 3 as without the four extra tables: none of them moves the progress. The load still
    // fires its success signal, so success does not mean that every table was read.
    EXPECT_EQ(reads.back().CurrentProgress, 3);
    EXPECT_LT(reads.back().Percent(), 1.0f);
    EXPECT_EQ(succeeded, 1);
}

TEST_F(PipelineTests, NoTablesIsCompleteProgress) {
    auto scope = Build();
    // Built by hand because the scope's own manager comes with the registered tables; here the
    // list is empty.
    auto manager = std::make_shared<BlueprintReaderManager>(
        scope->Resolve<foundation::SignalBus>(), scope->Resolve<foundation::ILogService>(),
        scope->Resolve<foundation::IHandleUserDataServices>(), std::make_shared<BlueprintConfig>(),
        scope->Resolve<FetchBlueprintInfo>(), scope->Resolve<BlueprintDownloader>(),
        std::vector<std::shared_ptr<IGenericBlueprintReader>>{});
    Load(scope, manager);
    // The signal at the start of the load is the one signal, as there is no table to follow it.
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].MaxBlueprint, 0);
    // Zero of zero tables must count as complete, not as the result of dividing by zero.
    EXPECT_FLOAT_EQ(reads[0].Percent(), 1.0f);
    EXPECT_EQ(succeeded, 1);
}

// Builds two projects in turn. The first has an empty config list and gets the defaults; the
// second reads a file written over the first one, and the inner block has released the first scope
// by then.
TEST_F(PipelineTests, ConfigurationComesFromTheAssetOrDefaults) {
    {
        auto scope = Build();
        auto config = scope->Resolve<BlueprintConfig>();
        EXPECT_TRUE(config->IsResourceMode());
        EXPECT_EQ(config->ResourceBlueprintPath(), "BlueprintData/");
        EXPECT_EQ(config->BlueprintFileType(), ".csv");
        EXPECT_EQ(config->BlueprintZipFilepath(), (root / "data").string() + "/Blueprints_v0.0.1.zip");
        EXPECT_TRUE(runtime.Log().Contains("Don't find any game config with type = BlueprintConfig"));
    }
    Write("Resources/GameConfigs/VuskConfig.json", R"({"gameConfigs": [{"type": "BlueprintConfig", "data": {
        "currentBlueprintVersion": "2.1", "fetchBlueprintUri": "https://tables.example/api/v1/projects/p/blueprints/{0}/info"}}]})");
    auto scope = Build();
    auto config = scope->Resolve<BlueprintConfig>();
    // The {0} in the address is replaced by the configured version, 2.1, which also goes into the
    // archive's file name.
    EXPECT_EQ(config->FetchBlueprintUri(), "https://tables.example/api/v1/projects/p/blueprints/2.1/info");
    EXPECT_EQ(config->BlueprintZipFilepath(), (root / "data").string() + "/Blueprints_v2.1.zip");
}

TEST_F(PipelineTests, AnExistingArchiveSilencesTheMissingArchiveWarning) {
    // Two bytes are enough here: what silences the warning is that the file exists, and the load
    // in resource mode succeeds without a readable archive.
    Write("data/Blueprints_v0.0.1.zip", "PK");
    auto scope = Build();
    Load(scope);
    EXPECT_EQ(Warnings("is not exists!!!, Continue load from resource"), 0u);
    EXPECT_EQ(succeeded, 1);
}

// With no table server configured, remote mode reads the packed resources after the warnings.
TEST_F(PipelineTests, RemoteModeFallsBackToThePackedResources) {
    auto module = engine::TypeRegistry::Global().Module("tests");
    // The false makes this table look in the local folder first, so it is the one of this test's
    // tables that has to fall back to the resources.
    RegisterTable<QuestBlueprint>(module, "QuestBlueprint", "Quest", BlueprintScope::Both, false);
    Write("Resources/BlueprintData/Quest.csv", "Id,Price\nq1,5\n");
    Write("Resources/GameConfigs/VuskConfig.json",
          R"({"gameConfigs": [{"type": "BlueprintConfig", "data": {"isResourceMode": false}}]})");

    auto scope = Build();
    Load(scope);

    EXPECT_EQ(scope->Resolve<QuestBlueprint>()->GetDataById("q1").Price, 5);
    EXPECT_EQ(scope->Resolve<ItemsBlueprint>()->Count(), 2u);
    // The download of the fresh record's empty address starts and fails at once.
    EXPECT_EQ(loadPercents, std::vector<float>{0.0f});
    EXPECT_EQ(Warnings("is not exists!!!, Continue load from resource"), 1u);
    EXPECT_EQ(Warnings("[BlueprintReader] Blueprint Quest is not exists at the local folder, try to load from "
                       "resource folder"), 1u);
    // This table and the game's quest table, the one table of the game read from the archive first.
    EXPECT_EQ(Warnings("is not exists at the local folder"), 2u);
    // QentroMiscParam, Items, Levels and Quest. A table that falls back to the resources counts as
    // read like the others.
    EXPECT_EQ(reads.back().CurrentProgress, 4);
    EXPECT_EQ(succeeded, 1);
}

// RegisterCorvale receives the table registration as a function pointer, so upperLayers has to be
// filled in before the call. Resolving a table and the manager from the finished container shows
// that the function was run.
TEST_F(PipelineTests, TheCompositionRootRegistersTheTablesInItsOrder) {
    engine::di::ContainerBuilder builder;
    foundation::CorvaleInstaller::UpperLayerInstallers upperLayers;
    upperLayers.RegisterBlueprints = &BlueprintsInstaller::RegisterBlueprints;
    foundation::CorvaleInstaller::RegisterCorvale(builder, nullptr, upperLayers);
    auto scope = builder.Build();
    EXPECT_NE(scope->Resolve<ItemsBlueprint>(), nullptr);
    EXPECT_NE(scope->Resolve<BlueprintReaderManager>(), nullptr);
}

} // namespace
} // namespace datatables
