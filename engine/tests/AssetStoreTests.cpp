/*
 * Loads text, a small test type and scenes by key through an AssetStore, and follows the outcome
 * through handles, callbacks and tasks. A load normally completes when frames are stepped, but
 * waiting inline, releasing the handle or shutting down the runtime ends it too. Malformed keys
 * and unknown scenes fail before a frame has run. The last tests cover work the store passes on:
 * scenes to the scene manager, templates to a registered instantiator.
 */
#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "testkit/TempDirectory.h"
#include "testkit/TestRuntime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

struct Level {
    std::string name;
};

// Builds a small asset folder on disk and points a fresh store at it, so a test can add or damage
// files without affecting the others.
class AssetStoreTests : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(root_ / "Data");
        // The stream is a temporary, so the file is flushed and closed at the end of the
        // statement, before a load can open it.
        std::ofstream(root_ / "Data" / "Words.json") << "[\"a\",\"b\"]";
        std::ofstream(root_ / "Notes.txt") << "notes";
        std::filesystem::create_directories(root_ / "Levels");
        std::ofstream(root_ / "Levels" / "First.lvl") << "First";
        // Lies beside the root, so a key that climbs out names a real file. A refusal then cannot
        // be confused with a file that was not found.
        std::ofstream(root_.parent_path() / "asset-store-outside.json") << "secret";
        store_->SetRoot(root_);
    }

    void RegisterLevels() {
        // The loader reads the first word of the file as the level's name. The word "Broken" makes
        // it throw, which gives the failure test a loader error with a known message.
        store_->RegisterLoader<Level>({".lvl"}, [this](const std::string&, const std::filesystem::path& file) {
            ++levelLoads_;
            std::ifstream in(file);
            std::string name;
            in >> name;
            if (name == "Broken") throw FormatException("Broken level.");
            return std::make_shared<Level>(Level{name});
        });
    }

    // Declared before root_, whose initializer uses it. In the same way rt has to come before
    // scenes, which is built from its runtime.
    testkit::TempDirectory folder_;
    std::filesystem::path root_ = folder_ / "root";
    testkit::TestRuntime rt;
    SceneManager scenes{rt.GetRuntime()};
    std::shared_ptr<AssetStore> store_ = std::make_shared<AssetStore>();
    // Atomic because the loader may run on a worker thread while the test thread reads the count.
    std::atomic<int> levelLoads_{0};
};

TEST_F(AssetStoreTests, ALoadCompletesOnTheMainThreadInALaterFrame) {
    auto handle = store_->LoadAssetAsync<TextAsset>("Data/Words");
    int completions = 0;
    handle.OnCompleted([&](const AssetHandle<TextAsset>& done) {
        ++completions;
        EXPECT_TRUE(rt.GetRuntime().IsMainThread());
        EXPECT_EQ(done.Result()->Text(), "[\"a\",\"b\"]");
    });
    auto task = handle.Task();
    // Even if the file has already been read, completion waits for a frame, so these two checks do
    // not race with the worker.
    EXPECT_FALSE(handle.IsDone());
    EXPECT_EQ(handle.Status(), AssetStatus::None);

    // Stepping frames is what delivers the result. The callback and the task must both have been
    // served by the time the handle reports done.
    ASSERT_TRUE(rt.RunUntil([&] { return handle.IsDone(); }));
    EXPECT_GE(rt.FrameCount(), 1);
    EXPECT_EQ(handle.Status(), AssetStatus::Succeeded);
    EXPECT_EQ(handle.Result()->Text(), "[\"a\",\"b\"]");
    EXPECT_EQ(completions, 1);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.GetResult()->Text(), "[\"a\",\"b\"]");

    // Subscribing after completion still hears of it, at once.
    handle.OnCompleted([&](const AssetHandle<TextAsset>&) { ++completions; });
    EXPECT_EQ(completions, 2);
}

TEST_F(AssetStoreTests, ALoadStillQueuedWhenItsRuntimeShutsDownFailsAsCancelledAndFreesItsAwaiter) {
    AssetHandle<TextAsset> handle;
    std::weak_ptr<int> heldByTheAwaiter;
    {
        // A second runtime, nested inside the life of the fixture's own. Leaving the block shuts
        // it down before it has run a frame, so the load is still queued at that point.
        testkit::TestRuntime shortLived;
        handle = store_->LoadAssetAsync<TextAsset>("Data/Words");
        auto kept = std::make_shared<int>(0);
        // A weak pointer watches the shared one without keeping it alive. Once kept goes out of
        // scope, only the coroutine's copy can hold the value.
        heldByTheAwaiter = kept;
        // The lambda object is gone when this statement ends, so the coroutine could not use
        // captures after suspending. Parameters are copied into the coroutine frame instead, which
        // ties the shared pointer's life to that frame.
        [](AssetHandle<TextAsset> load, std::shared_ptr<int>) -> Task<void> { co_await load.Task(); }(handle, kept)
            .Forget();
    }
    ASSERT_EQ(handle.Status(), AssetStatus::Failed);
    EXPECT_THROW(std::rethrow_exception(handle.OperationException()), OperationCanceledException);
    // Suspended for good, the awaiting coroutine would keep its frame and what it holds.
    EXPECT_TRUE(heldByTheAwaiter.expired());
}

TEST_F(AssetStoreTests, ASynchronousWaitFinishesInlineAndCompletesOnce) {
    RegisterLevels();
    auto handle = store_->LoadAssetAsync<Level>("Levels/First");
    int completions = 0;
    handle.OnCompleted([&](const AssetHandle<Level>&) { ++completions; });

    // The wait ends the load on the calling thread: the callback has run when it returns, and the
    // frame count is still 0.
    const auto level = handle.WaitForCompletion();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->name, "First");
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(rt.FrameCount(), 0);

    // The worker's own completion, if it comes back, changes nothing.
    rt.StepFrames(3);
    EXPECT_EQ(completions, 1);
    // One run in total, so the waiting thread and the worker must not both call the loader for the
    // same handle.
    EXPECT_EQ(levelLoads_.load(), 1);
    EXPECT_EQ(handle.Result(), level);
}

TEST_F(AssetStoreTests, KeysOutsideTheRootAreRefusedWithoutReadingAnything) {
    // Some of these would lead to a file if they were normalised: "./Notes" and "Data//Words"
    // point at files made in SetUp. They are refused for their form, not because nothing is there.
    for (const char* key : {"../asset-store-outside", "/etc/passwd", "Data/../../asset-store-outside", "",
                            "Data//Words", "./Notes", "C:\\x", "Data\\Words"}) {
        auto handle = store_->LoadAssetAsync<TextAsset>(key);
        // No frame has been stepped, so the refusal has to be in the handle when LoadAssetAsync
        // returns. It is reported through the handle and not thrown at the caller.
        ASSERT_TRUE(handle.IsDone()) << key;
        EXPECT_EQ(handle.Status(), AssetStatus::Failed) << key;
        EXPECT_EQ(handle.Result(), nullptr) << key;
        EXPECT_EQ(handle.ErrorMessage(), "Asset key '" + std::string(key) + "' is not a relative path inside the assets.");
        EXPECT_THROW(std::rethrow_exception(handle.OperationException()), ArgumentException) << key;
    }
}

TEST_F(AssetStoreTests, FailuresReachTheHandleItsCallbackAndItsTask) {
    RegisterLevels();
    std::ofstream(root_ / "Levels" / "Bad.lvl") << "Broken";
    struct Case {
        std::function<AnyHandle()> load;
        std::string message;
    };
    // Three separate causes: no file for the key, a loader that throws, and a result type without
    // a loader. Notes.txt does exist, so the third case fails on the type alone.
    const std::vector<Case> cases{
        {[&] { return AnyHandle(store_->LoadAssetAsync<TextAsset>("Data/Missing")); }, "No asset of type"},
        {[&] { return AnyHandle(store_->LoadAssetAsync<Level>("Levels/Bad")); }, "Broken level."},
        {[&] { return store_->LoadAssetAsync(TypeKey::Of<int>(), "Notes"); }, "No asset loader is registered"},
    };
    for (const auto& c : cases) {
        auto handle = c.load();
        int completions = 0;
        // A load may already have failed by this point. A late subscriber is then called at once,
        // so the count is 1 whichever way it went.
        handle.OnCompleted([&](const AnyHandle& done) {
            ++completions;
            EXPECT_EQ(done.Status(), AssetStatus::Failed);
        });
        auto task = handle.Task();
        ASSERT_TRUE(rt.RunUntil([&] { return handle.IsDone(); }));
        EXPECT_EQ(handle.Status(), AssetStatus::Failed);
        // Only part of the message is compared, because the text around it may name the type or
        // the key.
        EXPECT_NE(handle.ErrorMessage().find(c.message), std::string::npos) << handle.ErrorMessage();
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(task.IsFaulted());
        EXPECT_THROW(task.GetResult(), std::exception);
    }
}

TEST_F(AssetStoreTests, AHandleViewedAsAnotherTypeIsRefused) {
    RegisterLevels();
    // The key may carry the file extension; other tests load the same file as "Levels/First".
    AnyHandle untyped = store_->LoadAssetAsync<Level>("Levels/First.lvl");
    EXPECT_EQ(untyped.ResultType(), TypeKey::Of<Level>());
    // The conversion itself checks the type, so a mismatch shows up here and not later when the
    // result is read.
    EXPECT_THROW(untyped.Convert<TextAsset>(), InvalidOperationException);
    const auto typed = untyped.Convert<Level>();
    EXPECT_EQ(typed.WaitForCompletion()->name, "First");
    // A converted handle refers to the same load, so going to the typed form and back compares
    // equal.
    EXPECT_EQ(AnyHandle(typed), untyped);
    // An empty handle has no result type to contradict, so converting it gives another empty
    // handle and no exception.
    EXPECT_TRUE(AnyHandle().Convert<TextAsset>().IsEmpty());
}

TEST_F(AssetStoreTests, ReleaseEndsTheLoadAndInvalidatesItsHandles) {
    auto pending = store_->LoadAssetAsync<TextAsset>("Notes");
    int completions = 0;
    pending.OnCompleted([&](const AssetHandle<TextAsset>& done) {
        ++completions;
        // The handle must still be usable inside the callback, so Release notifies first and
        // invalidates afterwards.
        EXPECT_EQ(done, pending);
    });
    auto task = pending.Task();
    // Releasing a pending load completes it on the spot: the callback runs inside this call and
    // the task ends faulted, so nobody is left waiting.
    store_->Release(pending);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(pending.IsValid());
    EXPECT_THROW((void)pending.Result(), InvalidOperationException);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(store_->Release(pending), InvalidOperationException);
    EXPECT_THROW(store_->Release(AnyHandle()), InvalidOperationException);
    // These frames give a late result from the worker the chance to arrive; it must not call the
    // callback a second time.
    rt.StepFrames(3);
    EXPECT_EQ(completions, 1);

    auto finished = store_->LoadAssetAsync<TextAsset>("Notes");
    const auto text = finished.WaitForCompletion();
    store_->Release(finished);
    EXPECT_FALSE(finished.IsValid());
    // The caller's pointer keeps the asset alive after the release. A count of 1 shows that the
    // store, the handle and the worker have let go of theirs.
    EXPECT_EQ(text.use_count(), 1);
}

TEST_F(AssetStoreTests, ScenesLoadByKeyThroughTheSceneManager) {
    int builds = 0;
    scenes.RegisterScene("Game", [&](Scene& scene) {
        ++builds;
        scene.CreateObject("Board");
    });

    auto handle = store_->LoadSceneAsync("Game");
    ASSERT_TRUE(rt.RunUntil([&] { return handle.IsDone(); }));
    ASSERT_EQ(handle.Status(), AssetStatus::Succeeded);
    EXPECT_EQ(builds, 1);
    ASSERT_NE(handle.Result()->GetScene(), nullptr);
    // The default mode makes the loaded scene the active one.
    EXPECT_EQ(handle.Result()->GetScene(), &scenes.GetActiveScene());
    EXPECT_NE(SceneObject::Find("Board"), nullptr);
    // A wait that would finish an asset load inline throws for a scene load that is still under
    // way.
    EXPECT_THROW(store_->LoadSceneAsync("Game").WaitForCompletion(), InvalidOperationException);

    auto missing = store_->LoadSceneAsync("Nowhere");
    // The key is checked when the load is requested, so the failure is there without stepping a
    // frame.
    EXPECT_EQ(missing.Status(), AssetStatus::Failed);
    EXPECT_EQ(missing.ErrorMessage(), "No scene at key 'Nowhere'.");
}

TEST_F(AssetStoreTests, ASceneLoadedWithoutActivationCompletesWhenReadyAndBuildsOnActivation) {
    int builds = 0;
    scenes.RegisterScene("Menu", [&](Scene&) { ++builds; });
    auto handle = store_->LoadSceneAsync("Menu", LoadSceneMode::Additive, false);
    ASSERT_TRUE(rt.RunUntil([&] { return handle.IsDone(); }));
    EXPECT_EQ(handle.Status(), AssetStatus::Succeeded);
    EXPECT_EQ(builds, 0);
    // Success here means ready, not built. GetScene stays null until the activation below has
    // finished, so callers have to allow for that.
    EXPECT_EQ(handle.Result()->GetScene(), nullptr);

    const auto activation = handle.Result()->ActivateAsync();
    ASSERT_TRUE(rt.RunUntil([&] { return activation->IsDone(); }));
    EXPECT_EQ(builds, 1);
    ASSERT_NE(handle.Result()->GetScene(), nullptr);
    EXPECT_EQ(handle.Result()->GetScene()->Name(), "Menu");
    // The scene that was there from the start plus Menu, because an additive load keeps what is
    // already open.
    EXPECT_EQ(scenes.SceneCount(), 2);
}

// Keeps the keys and parameters it receives and creates a plain object named after the key, so a
// test can see both what reached it and what came back.
class RecordingInstantiator : public ITemplateInstantiator {
public:
    // There is no co_await in the body, so the task is finished when it is returned. That lets the
    // test read the result without running a frame.
    Task<Ref<SceneObject>> InstantiateAsync(const std::string& key, const InstantiationParameters& parameters) override {
        keys.push_back(key);
        last = parameters;
        // The parent is optional; with none given the object is created without one.
        auto* parent = parameters.parent ? parameters.parent->GetSceneObject() : nullptr;
        SceneObject* object = SceneObject::Create(key, parent);
        object->GetTransform()->SetPosition(parameters.position);
        co_return Ref<SceneObject>(object);
    }
    std::vector<std::string> keys;
    InstantiationParameters last;
};

TEST_F(AssetStoreTests, InstantiationGoesToTheRegisteredInstantiator) {
    auto refused = store_->InstantiateAsync("Views/Popup");
    // A missing instantiator is reported through the task, so the exception appears only at
    // GetResult.
    ASSERT_TRUE(refused.IsFaulted());
    try {
        refused.GetResult();
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "No template instantiator is registered: cannot instantiate 'Views/Popup'.");
    }

    auto instantiator = std::make_shared<RecordingInstantiator>();
    store_->SetTemplateInstantiator(instantiator);
    // The key is checked before the instantiator is asked, which is why its list is still empty
    // afterwards.
    EXPECT_TRUE(store_->InstantiateAsync("../Popup").IsFaulted());
    EXPECT_TRUE(instantiator->keys.empty());

    SceneObject* root = SceneObject::Create("Root");
    // The last argument arrives as trackHandle in the recorded parameters.
    auto made = store_->InstantiateAsync("Views/Popup", Vector3(1, 2, 3), Quaternion::Identity(), root->GetTransform(),
                                         false);
    ASSERT_TRUE(made.IsCompletedSuccessfully());
    const Ref<SceneObject> object = made.GetResult();
    ASSERT_TRUE(object);
    EXPECT_EQ(object->Name(), "Views/Popup");
    EXPECT_EQ(object->GetTransform()->Parent(), root->GetTransform());
    EXPECT_FALSE(instantiator->last.trackHandle);
    EXPECT_EQ(instantiator->last.position, Vector3(1, 2, 3));
}

} // namespace
} // namespace engine
