/*
 * Checks how text resources are found below a root folder, which paths are refused, and when
 * unused assets are released. The path tests build a small tree in a temporary folder and point
 * the resource root at it; the default-root test leaves the root alone. The unload test needs a
 * running scene instead, since the release is awaited over frames.
 */
#include "engine/assets/Resources.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "testkit/GlobalsGuard.h"
#include "testkit/SceneTestSupport.h"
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
        // Placed beside the root, so that "../outside" names a file that exists and its refusal
        // can't be mistaken for a missing file.
        std::ofstream(root_.parent_path() / "outside.json") << "secret";
        Resources::SetRoot(root_);
    }
    testkit::GlobalsGuard globals;
    testkit::TempDirectory folder_;
    // Initialised from folder_, so it has to stay declared after it.
    std::filesystem::path root_ = folder_ / "root";
};

TEST_F(ResourcesTests, LoadsByPathWithoutExtension) {
    EXPECT_EQ(Resources::LoadText("GameConfigs/Main"), "{\"a\":1}");
    EXPECT_EQ(Resources::LoadText("Table"), "Id,Name");
    // A well-formed path with no file behind it gives an empty optional; only malformed paths
    // throw.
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

namespace engine {
namespace {

// What a destroyed object alone held.
class Holder : public Component {
public:
    std::shared_ptr<int> asset;
};

TEST(ResourcesUnloadTests, UnloadUnusedAssetsEndsOnceWhatOnlyDestroyedObjectsHeldIsFreed) {
    testkit::GlobalsGuard globals;
    testkit::SceneFixture fixture;
    auto* object = SceneObject::Create("Level");
    auto asset = std::make_shared<int>(7);
    const std::weak_ptr<int> watched = asset;
    // Moving leaves the component with the only strong reference. A copy here would keep the value
    // alive to the end of the test, and the weak pointer would never expire.
    object->AddComponent<Holder>()->asset = std::move(asset);
    Object::Destroy(object);
    EXPECT_FALSE(watched.expired()); // parked until the end of the frame

    auto unload = Resources::UnloadUnusedAssets();
    // Frames have to be stepped for the unload to complete; reading the result without them would
    // come too early.
    ASSERT_TRUE(fixture.rt.RunUntil([&] { return unload.IsCompleted(); }));
    unload.GetResult();
    EXPECT_TRUE(watched.expired());
}

} // namespace
} // namespace engine
