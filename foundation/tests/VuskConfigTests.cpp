/*
 * Tests how VuskConfig turns a JSON list of typed entries into config objects and looks them up by
 * type. The fixture registers a few config classes in its own registry, and Read parses a text and
 * passes it on with that registry. The tests cover exact-type lookup, the default fallback and the
 * exceptions for bad lists. A last test loads the shipped asset under a project-wide fixture
 * instead.
 */
#include "foundation/config/VuskConfig.h"

#include "engine/json/JsonFactory.h"
#include "testkit/LogCapture.h"
#include "testkit/ProjectScopeFixture.h"

#include <boost/describe/class.hpp>
#include <gtest/gtest.h>

namespace foundation {
namespace {

struct TablesConfig : IGameConfig {
    bool isLoadFromResources = true;
    std::string version = "1.0";
    BOOST_DESCRIBE_CLASS(TablesConfig, (), (isLoadFromResources, version), (), ())
};
// Adds no fields, so only its type sets it apart from TablesConfig.
struct SpecialTablesConfig : TablesConfig {
    BOOST_DESCRIBE_CLASS(SpecialTablesConfig, (TablesConfig), (), (), ())
};
struct StatsConfig : IGameConfig {
    // False by default, so a true value in a test must come from the JSON.
    bool enabled = false;
    BOOST_DESCRIBE_CLASS(StatsConfig, (), (enabled), (), ())
};
// Has a JSON factory like the others but does not implement IGameConfig, so a refusal must be due
// to the missing interface.
struct NotAConfig {
    int x = 0;
    BOOST_DESCRIBE_CLASS(NotAConfig, (), (x), (), ())
};

class VuskConfigTests : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every test starts with a fresh registry
    // holding just these types.
    VuskConfigTests() {
        auto module = registry.Module("foundation");
        module.Interface<IGameConfig>("IGameConfig", "Corvale.IGameConfig");
        module.Class<TablesConfig>("TablesConfig", "Corvale.TablesConfig")
            .Interface<IGameConfig>()
            .Attribute(engine::json::JsonFactory::For<TablesConfig>());
        // Names no interface of its own; IGameConfig is reached through the TablesConfig base.
        module.Class<SpecialTablesConfig>("SpecialTablesConfig", "Corvale.SpecialTablesConfig")
            .Base<TablesConfig>()
            .Attribute(engine::json::JsonFactory::For<SpecialTablesConfig>());
        module.Class<StatsConfig>("StatsConfig", "Corvale.StatsConfig")
            .Interface<IGameConfig>()
            .Attribute(engine::json::JsonFactory::For<StatsConfig>());
        module.Class<NotAConfig>("NotAConfig", "Corvale.NotAConfig")
            .Attribute(engine::json::JsonFactory::For<NotAConfig>());
    }
    // Exceptions from FromJson pass straight through, which the EXPECT_THROW tests rely on.
    std::shared_ptr<VuskConfig> Read(const char* text) {
        return VuskConfig::FromJson(engine::json::Parse(text), registry);
    }
    engine::TypeRegistry registry;
};

TEST_F(VuskConfigTests, ConfigsAreFoundByTheirExactType) {
    auto config = Read(R"({"configVersion": "2", "gameConfigs": [
        {"type": "SpecialTablesConfig", "data": {"version": "7"}},
        {"type": "StatsConfig", "data": {"enabled": true}}]})");
    EXPECT_EQ(config->ConfigVersion(), "2");
    ASSERT_TRUE(config->HasGameConfig<StatsConfig>());
    EXPECT_TRUE(config->GetGameConfig<StatsConfig>()->enabled);
    // The version field is inherited, so this also shows that base members are filled: "7"
    // replaces the default "1.0".
    EXPECT_EQ(config->GetGameConfig<SpecialTablesConfig>()->version, "7");

    // A subclass of T does not answer for T.
    testkit::LogCapture log;
    EXPECT_FALSE(config->HasGameConfig<TablesConfig>());
    EXPECT_EQ(config->GetGameConfig<TablesConfig>(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogSeverity::Info, "Don't find any game config with type = TablesConfig"));
}

TEST_F(VuskConfigTests, AnEmptyListHasNoIndex) {
    auto config = Read(R"({"gameConfigs": []})");
    testkit::LogCapture log;
    EXPECT_FALSE(config->HasGameConfig<StatsConfig>());
    EXPECT_EQ(config->GetGameConfig<StatsConfig>(), nullptr);
    // The count covers both calls above: together they log the message exactly once.
    EXPECT_EQ(log.Count("Don't find any game config with type = StatsConfig"), 1u);
}

TEST_F(VuskConfigTests, AMissingConfigCanFallBackToADefaultOne) {
    auto config = Read(R"({"gameConfigs": [{"type": "StatsConfig", "data": {"enabled": true}}]})");
    testkit::LogCapture log;
    // The list has no TablesConfig, so the result carries the member default "1.0". The miss is
    // still logged.
    auto tables = config->GetGameConfigOrDefault<TablesConfig>();
    ASSERT_NE(tables, nullptr);
    EXPECT_EQ(tables->version, "1.0");
    EXPECT_TRUE(log.Contains("Don't find any game config with type = TablesConfig"));
    // An entry that exists wins over the default, whose enabled would be false.
    EXPECT_TRUE(config->GetGameConfigOrDefault<StatsConfig>()->enabled);
}

TEST_F(VuskConfigTests, TwoConfigsOfOneTypeFailTheRefresh) {
    // The entries have no data, so the repeated type alone is enough to throw. This is an
    // ArgumentException, unlike the FormatException for bad type names.
    EXPECT_THROW(Read(R"({"gameConfigs": [{"type": "StatsConfig"}, {"type": "StatsConfig"}]})"),
                 engine::ArgumentException);
}

TEST_F(VuskConfigTests, UnknownOrUnfitTypeNamesAreRefused) {
    // Three refusals in turn: a name the registry does not know, a registered type that is no
    // config, and an entry with no type at all.
    EXPECT_THROW(Read(R"({"gameConfigs": [{"type": "Missing"}]})"), engine::FormatException);
    EXPECT_THROW(Read(R"({"gameConfigs": [{"type": "NotAConfig"}]})"), engine::FormatException);
    EXPECT_THROW(Read(R"({"gameConfigs": [{"data": {}}]})"), engine::FormatException);
}

// The shipped asset names configs of the layers above, so it is read with every layer's types.
class ShippedVuskConfigTests : public testkit::ProjectScopeFixture {};

TEST_F(ShippedVuskConfigTests, TheShippedAssetLoadsWithItsDeploymentValues) {
    auto config = VuskConfig::Load();
    // Only the lengths are compared, so a new value of the same length passes and an empty one
    // fails.
    EXPECT_EQ(config->APIKey().size(), 14u);
    EXPECT_EQ(config->GameId().size(), 36u);
}

} // namespace
} // namespace foundation
