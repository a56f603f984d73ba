#include "engine/assets/Resources.h"
#include "engine/core/Exceptions.h"

#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {

class ResourcesTests : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() /
                ("resources-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root_ / "GameConfigs");
        std::ofstream(root_ / "GameConfigs" / "Main.json") << "{\"a\":1}";
        std::ofstream(root_ / "Table.csv") << "Id,Name";
        std::ofstream(root_.parent_path() / "outside.json") << "secret";
        Resources::SetRoot(root_);
    }
    void TearDown() override {
        Resources::ResetRoot();
        std::filesystem::remove_all(root_);
    }
    std::filesystem::path root_;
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
    Resources::ResetRoot();
    EXPECT_TRUE(Resources::LoadText("GameConfigs/VuskConfig").has_value());
}

} // namespace
} // namespace engine
