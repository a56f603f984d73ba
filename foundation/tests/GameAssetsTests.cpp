/*
 * Drives GameAssets against a real AssetStore over a temporary folder, with small text files as
 * assets and a loader that counts its runs. The tests follow a key through request, sharing,
 * completion as frames are stepped, release, failure and retry, for assets and for scenes. Handle
 * equality and the load counter together tell a shared or cached handle from a new load, and the
 * runtime's log shows which problems were reported.
 */
#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Exceptions.h"
#include "engine/di/Lifetime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "foundation/assets/GameAssets.h"
#include "testkit/ProjectScopeFixture.h"
#include "testkit/TempDirectory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>

namespace foundation {
namespace {

// Holds the one word read from its file, so that a loaded asset can be matched to the key it was
// asked for by.
struct Level {
    std::string name;
};

class GameAssetsTests : public testkit::ProjectScopeFixture {
protected:
    GameAssetsTests() {
        std::filesystem::create_directories(root_ / "Levels");
        // Each file contains its own name, so First.lvl holds "First". The temporary stream closes
        // at the end of the statement, which puts the text on disk before a load can read it.
        for (const char* name : {"First", "Second", "Third"}) std::ofstream(root_ / "Levels" / (std::string(name) + ".lvl")) << name;
        store_->SetRoot(root_);
        store_->RegisterLoader<Level>({".lvl"}, [this](const std::string&, const std::filesystem::path& file) {
            ++loads_;
            std::ifstream in(file);
            std::string name;
            in >> name;
            return std::make_shared<Level>(Level{name});
        });
    }

    testkit::TempDirectory folder_;
    // Declaration order matters here: root_ takes its path from folder_, and assets takes store_,
    // so each must come after the member it is built from.
    std::filesystem::path root_ = folder_.Path();
    engine::SceneManager scenes{runtime.GetRuntime()};
    std::shared_ptr<engine::AssetStore> store_ = std::make_shared<engine::AssetStore>();
    GameAssets assets{store_};
    // Atomic so that the count stays right if the loader runs on a thread other than the test's.
    std::atomic<int> loads_{0};
};

TEST_F(GameAssetsTests, RequestsBeforeCompletionShareOneLoadAndCompleteTogether) {
    auto first = assets.LoadAssetAsync<Level>("Levels/First");
    auto second = assets.LoadAssetAsync<Level>("Levels/First");
    EXPECT_EQ(first, second);
    std::vector<int> completedAt;
    for (const auto& handle : {first, second}) {
        handle.OnCompleted([&](const engine::AssetHandle<Level>&) { completedAt.push_back(runtime.FrameCount()); });
    }
    ASSERT_TRUE(runtime.RunUntil([&] { return first.IsDone(); }));
    ASSERT_EQ(completedAt.size(), 2u);
    // Both callbacks hang on the one shared load, so they must see the same frame number.
    EXPECT_EQ(completedAt[0], completedAt[1]);
    EXPECT_EQ(second.Result()->name, "First");
    EXPECT_EQ(loads_.load(), 1);

    // Finished: the cached handle, no new load.
    EXPECT_EQ(assets.LoadAssetAsync<Level>("Levels/First"), first);
    runtime.StepFrames(2);
    EXPECT_EQ(loads_.load(), 1);
}

TEST_F(GameAssetsTests, AReleasedKeyLoadsAgain) {
    auto first = assets.LoadAssetAsync<Level>("Levels/First");
    first.WaitForCompletion();
    assets.ReleaseAsset("Levels/First");
    // The release reaches the caller's own copy of the handle, not just the table entry.
    EXPECT_FALSE(first.IsValid());

    auto again = assets.LoadAssetAsync<Level>("Levels/First");
    EXPECT_FALSE(again == first);
    EXPECT_EQ(again.WaitForCompletion()->name, "First");
    // One load for the first request and one after the release.
    EXPECT_EQ(loads_.load(), 2);
    EXPECT_EQ(runtime.Log().Count(engine::LogSeverity::Warning, "[GameAssets]"), 0u);
}

TEST_F(GameAssetsTests, ReleasingAnUnknownKeyOnlyWarns) {
    auto held = assets.LoadAssetAsync<Level>("Levels/First");
    assets.ReleaseAsset("Levels/Never");
    EXPECT_TRUE(runtime.Log().Contains(engine::LogSeverity::Warning,
                                       "[GameAssets] Cannot ReleaseAsset RuntimeKey 'Levels/Never': It is not loading or loaded."));
    EXPECT_TRUE(held.IsValid());
    // The other key is untouched: its handle is still valid and is still the one given out for a
    // repeated request.
    EXPECT_EQ(assets.LoadAssetAsync<Level>("Levels/First"), held);
}

TEST_F(GameAssetsTests, AFailedReleaseIsLogged) {
    auto handle = assets.LoadAssetAsync<Level>("Levels/First");
    handle.WaitForCompletion();
    // Released behind the loader's back: the handle it still holds can no longer be released.
    store_->Release(handle);
    assets.ReleaseAsset("Levels/First");
    EXPECT_TRUE(runtime.Log().Contains(engine::LogSeverity::Error, "[GameAssets] Unable to Release Levels/First"));
}

TEST_F(GameAssetsTests, PreloadChecksItsKeysAndGivesOneHandlePerKeyInOrder) {
    try {
        assets.PreloadAsync<Level>("", nullptr);
        FAIL();
    } catch (const engine::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "keys");
    }
    // An empty list is a different error from an absent one. The null exception is caught first
    // and fails the test, so only the plain ArgumentException passes.
    try {
        assets.PreloadAsync<Level>("", std::vector<std::string>{});
        FAIL();
    } catch (const engine::ArgumentNullException&) {
        FAIL();
    } catch (const engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "keys");
    }

    // The keys are deliberately unsorted, so handles returned in sorted order would not match
    // them.
    const std::vector<std::string> keys{"Levels/Third", "Levels/First", "Levels/Second"};
    const auto handles = assets.PreloadAsync<Level>("Game", keys);
    ASSERT_EQ(handles.size(), 3u);
    ASSERT_TRUE(runtime.RunUntil([&] { return handles[0].IsDone() && handles[1].IsDone() && handles[2].IsDone(); }));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(handles[i].Key(), keys[i]);
        EXPECT_EQ("Levels/" + handles[i].Result()->name, keys[i]);
    }
}

TEST_F(GameAssetsTests, AFailedLoadIsForgottenSoTheNextRequestRetries) {
    auto failed = assets.LoadAssetAsync<Level>("Levels/Fourth");
    ASSERT_TRUE(runtime.RunUntil([&] { return failed.IsDone(); }));
    EXPECT_EQ(failed.Status(), engine::AssetStatus::Failed);

    // The file appears only after the failure, so the retry can succeed only by looking at the
    // disk again.
    std::ofstream(root_ / "Levels" / "Fourth.lvl") << "Fourth";
    auto retried = assets.LoadAssetAsync<Level>("Levels/Fourth");
    EXPECT_FALSE(retried == failed);
    EXPECT_EQ(retried.WaitForCompletion()->name, "Fourth");

    // A refused key fails at once and is not kept either.
    auto refused = assets.LoadAssetAsync<Level>("../Levels/First");
    EXPECT_EQ(refused.Status(), engine::AssetStatus::Failed);
    EXPECT_FALSE(assets.LoadAssetAsync<Level>("../Levels/First") == refused);
}

TEST_F(GameAssetsTests, ALoadReleasedInFlightStaysOutOfTheTablesWhenItCompletes) {
    auto released = assets.LoadAssetAsync<Level>("Levels/First");
    assets.ReleaseAsset("Levels/First");
    // The status is read from the operation under the handle, and it is already Failed without a
    // frame having run.
    EXPECT_EQ(released.Untyped().Operation()->Status(), engine::AssetStatus::Failed);

    // A new request before the old load's work has come back: the old one must not disturb it.
    auto current = assets.LoadAssetAsync<Level>("Levels/First");
    EXPECT_FALSE(current == released);
    // Waiting for a count of 2 makes sure that the abandoned load's loader has run as well. The
    // extra frames then give its completion time to arrive before the table is checked.
    ASSERT_TRUE(runtime.RunUntil([&] { return current.IsDone() && loads_.load() == 2; }));
    runtime.StepFrames(3);
    EXPECT_EQ(assets.LoadAssetAsync<Level>("Levels/First"), current);

    assets.ReleaseAsset("Levels/First");
    EXPECT_FALSE(current.IsValid());
    auto fresh = assets.LoadAssetAsync<Level>("Levels/First");
    EXPECT_FALSE(fresh == current);
    // A leftover result would be done at once; this request has to start a load of its own.
    EXPECT_FALSE(fresh.IsDone());
}

TEST_F(GameAssetsTests, ARequestForAnotherResultTypeIsLoggedAndForgetsTheKey) {
    auto level = assets.LoadAssetAsync<Level>("Levels/First");
    // The key already has a Level handle, which cannot serve a TextAsset request. The caller gets
    // an empty handle, and the entry is dropped, so the next Level request below gets a new
    // handle.
    auto text = assets.LoadAssetAsync<engine::TextAsset>("Levels/First");
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_TRUE(runtime.Log().Contains(engine::LogSeverity::Error, "Unable to load load assets Levels/First, error: "));

    auto again = assets.LoadAssetAsync<Level>("Levels/First");
    EXPECT_FALSE(again == level);
}

TEST_F(GameAssetsTests, ForceLoadGivesTheAssetWithoutWaitingForAFrame) {
    const auto level = assets.ForceLoadAsset<Level>("Levels/Second");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->name, "Second");
    // No frame has been stepped, so the load was finished inside the call.
    EXPECT_EQ(runtime.FrameCount(), 0);
    // The forced load leaves its finished handle under the key, so the asynchronous request has
    // the same asset ready at once.
    EXPECT_EQ(assets.LoadAssetAsync<Level>("Levels/Second").Result(), level);
    EXPECT_EQ(assets.ForceLoadAsset<Level>("Levels/Missing"), nullptr);
}

TEST_F(GameAssetsTests, SceneLoadsByKeyAreSharedUntilReleased) {
    int builds = 0;
    scenes.RegisterScene("Game", [&](engine::Scene&) { ++builds; });
    auto first = assets.LoadSceneAsync("Game", engine::LoadSceneMode::Single, true);
    EXPECT_EQ(assets.LoadSceneAsync("Game", engine::LoadSceneMode::Single, true), first);
    ASSERT_TRUE(runtime.RunUntil([&] { return first.IsDone(); }));
    EXPECT_EQ(first.Status(), engine::AssetStatus::Succeeded);
    EXPECT_EQ(&scenes.GetActiveScene(), first.Result()->GetScene());
    EXPECT_EQ(assets.LoadSceneAsync("Game", engine::LoadSceneMode::Single, true), first);
    // The extra frames give an unwanted second build time to show up before the count is checked.
    runtime.StepFrames(3);
    EXPECT_EQ(builds, 1);

    assets.ReleaseAsset("Game");
    auto second = assets.LoadSceneAsync("Game", engine::LoadSceneMode::Single, true);
    ASSERT_TRUE(runtime.RunUntil([&] { return second.IsDone(); }));
    EXPECT_EQ(builds, 2);
}

TEST_F(GameAssetsTests, InstantiationFailuresReachTheCaller) {
    // No file for this key exists in the folder. The task is already faulted on return, and the
    // exception surfaces at GetResult rather than at the call.
    auto task = assets.InstantiateAsync("Views/Popup", {}, engine::Quaternion::Identity(), nullptr, true);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), engine::InvalidOperationException);
}

TEST_F(GameAssetsTests, TheContainerBuildsItUnderItsInterface) {
    auto project = BuildProject([](engine::di::ContainerBuilder& builder) {
        builder.Register<GameAssets>(engine::di::Lifetime::Singleton).AsImplementedInterfaces();
    });
    auto resolved = project->Resolve<IGameAssets>();
    ASSERT_NE(std::dynamic_pointer_cast<GameAssets>(resolved), nullptr);
    EXPECT_EQ(project->Resolve<IGameAssets>(), resolved);

    // Built by the container, it loads through the process's store.
    std::ofstream(root_ / "Greeting.txt") << "hello";
    engine::AssetStore::Default()->SetRoot(root_);
    // No loader is registered here for .txt files, so the test relies on the store handling
    // TextAsset by itself.
    const auto text = resolved->ForceLoadAsset<engine::TextAsset>("Greeting");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "hello");
}

} // namespace
} // namespace foundation
