#include "engine/assets/Resources.h"
#include "engine/core/Exceptions.h"
#include "testkit/GlobalsGuard.h"
#include "testkit/TempDirectory.h"

#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {

class ResourcesTests : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(root_ / "GameConfigs");
        std::ofstream(root_ / "GameConfigs" / "Main.json") << "{\"a\":1}";
        std::ofstream(root_ / "Table.csv") << "Id,Name";
        std::ofstream(root_.parent_path() / "outside.json") << "secret";
        Resources::SetRoot(root_);
    }
    testkit::GlobalsGuard globals;
    testkit::TempDirectory folder_;
    std::filesystem::path root_ = folder_ / "root";
};

TEST_F(ResourcesTests, LoadsByPathWithoutExtension) {
    EXPECT_EQ(Resources::LoadText("GameConfigs/Main"), "{\"a\":1}");
    EXPECT_EQ(Resources::LoadText("Table"), "Id,Name");
    EXPECT_EQ(Resources::LoadText("GameConfigs/Missing"), std::nullopt);
}

TEST_F(ResourcesTests, PathsLeavingTheRootAreRefused) {
    for (const char* path : {"../outside", "/etc/passwd", "GameConfigs/../../outside", "", "a//b", "./Table",
                             "C:\\x", "GameConfigs\\Main"}) {
        EXPECT_FALSE(Resources::IsSafePath(path)) << path;
        EXPECT_THROW(Resources::LoadText(path), ArgumentException) << path;
    }
    EXPECT_TRUE(Resources::IsSafePath("BlueprintData/Blueprints_v1.0"));
}

TEST(ResourcesDefaultTests, TheShippedContentIsTheDefaultRoot) {
    testkit::GlobalsGuard globals;
    EXPECT_TRUE(Resources::LoadText("GameConfigs/VuskConfig").has_value());
}

} // namespace
} // namespace engine
