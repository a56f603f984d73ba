/*
 * Loads sprites by key from a temporary asset folder and checks which file answers. The fixture
 * writes a coin sprite 32 wide and points the default asset store at the folder; tests that need
 * the fallback add one 64 wide, so the width of the result shows which was served.
 */
#include "engine/assets/AssetStore.h"
#include "testkit/ProjectScopeFixture.h"
#include "testkit/TempDirectory.h"
#include "screens/widgets/LoadImageHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace screens {
namespace {

class LoadImageHelperTest : public testkit::ProjectScopeFixture {
protected:
    LoadImageHelperTest() {
        std::filesystem::create_directories(root / "Icons");
        Write("Icons/Coin.sprite", R"({"width": 32, "height": 16})");
        engine::AssetStore::Default()->SetRoot(root);
    }
    void Write(const std::string& key, const std::string& text) { std::ofstream(root / key) << text; }
    // The scope is kept in a member so that it outlives this call while the load is still running.
    std::shared_ptr<LoadImageHelper> Helper() {
        scope = BuildProject();
        return scope->Resolve<LoadImageHelper>();
    }
    std::shared_ptr<engine::ui::Sprite> Load(const std::string& key) {
        auto task = Helper()->LoadLocalSprite(key);
        runtime.RunUntil([&] { return task.IsCompleted(); });
        return task.GetResult();
    }

    testkit::TempDirectory folder;
    std::filesystem::path root = folder.Path();
    std::shared_ptr<engine::di::LifetimeScope> scope;
};

TEST_F(LoadImageHelperTest, AKeyWithASpriteGivesIt) {
    Write("None_Texture.sprite", R"({"width": 64, "height": 64})");
    auto sprite = Load("Icons/Coin");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->size.x, 32.0f);
}

TEST_F(LoadImageHelperTest, AKeyWithoutOneGivesTheFallback) {
    Write("None_Texture.sprite", R"({"width": 64, "height": 64})");
    auto sprite = Load("Icons/Missing");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->size.x, 64.0f);
}

TEST_F(LoadImageHelperTest, AMissingFallbackFailsTheLoad) {
    // Only the coin was written, so neither the key nor the fallback has a file.
    EXPECT_ANY_THROW(Load("Icons/Missing"));
}

} // namespace
} // namespace screens
