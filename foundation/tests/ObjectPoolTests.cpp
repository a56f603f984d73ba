/*
 * Exercises object pooling from first spawn to clean-up, with templates given either as objects or
 * as asset keys. A manager keeps one pool per template; spawning moves an instance from the pooled
 * list to the spawned list or clones a new one, and recycling moves it back. The fixture supplies
 * a fresh manager over a store rooted in a temporary folder. Destruction and key-based spawns
 * finish only as the runtime advances, so tests step it before checking their effects.
 */
#include "engine/assets/AssetStore.h"
#include "engine/content/Document.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Prototype.h"
#include "engine/content/TemplateAssets.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/EngineTypes.h"
#include "engine/scene/Transform.h"
#include "engine/types/TypeRegistry.h"
#include "foundation/FoundationTypes.h"
#include "foundation/assets/GameAssets.h"
#include "foundation/pool/ObjectPool.h"
#include "foundation/pool/ObjectPoolExtensions.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "foundation/pool/StartupPool.h"
#include "testkit/GlobalsGuard.h"
#include "testkit/TempDirectory.h"
#include "testkit/TestRuntime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace foundation {
namespace {

using engine::Ref;
using engine::SceneObject;

// The engine's and the foundation's types in the global registry (documents and cloning need
// them), a scene manager, and a store whose templates are files of the test's own.
struct Registries {
    Registries() {
        engine::RegisterTypes(engine::TypeRegistry::Global());
        foundation::RegisterTypes(engine::TypeRegistry::Global());
    }
    testkit::GlobalsGuard globals; // made before the registrations, and resets after the fixture is gone
};

class ObjectPoolTests : public ::testing::Test {
protected:
    // Runs after every member is built, so root_ and store_ are ready. The loaders are installed
    // on the same store that assets_ and manager_ already share.
    ObjectPoolTests() {
        std::filesystem::create_directories(root_ / "Templates");
        std::ofstream(root_ / "Templates" / "Spark.json") << R"({"name": "Spark", "children": [{"name": "Glow"}]})";
        store_->SetRoot(root_);
        engine::content::TemplateAssets::Install(store_);
    }
    // Drops the manager before any member is destroyed, while the scenes, assets and coin_
    // template it works with still exist. A test that has already reset it loses nothing, since
    // resetting an empty pointer does nothing.
    ~ObjectPoolTests() override { manager_.reset(); }

    // Counts the template loads the store runs, otherwise loading as installed.
    void CountLoads() {
        // Registering for .json again takes over from the loader installed by the constructor, so
        // this must be called before the first load that is to be counted. Running on the main
        // thread lets loads_ be a plain int.
        store_->RegisterLoader<engine::content::Prototype>(
            {".json"},
            [this](const std::string& key, const std::filesystem::path& file) {
                ++loads_;
                std::ifstream in(file);
                std::stringstream text;
                text << in.rdbuf();
                return std::make_shared<engine::content::Prototype>(
                    engine::content::LoadDocumentText(text.str(), key));
            },
            engine::LoaderThread::MainThread);
    }

    SceneObject* Prefab() const { return coin_.Root(); }
    // Walks from the object up to its root, putting each parent's name in front: Stray under Level
    // gives "Level/Stray". The recycling test compares this with the path in the error message.
    static std::string PathOf(const SceneObject& object) {
        std::string path = object.Name();
        for (auto* parent = object.GetTransform()->Parent(); parent != nullptr; parent = parent->Parent()) {
            path = parent->GetSceneObject()->Name() + "/" + path;
        }
        return path;
    }

    // Members are built in this order and destroyed in reverse. The type registrations come first
    // because loading coin_ below needs them, and they are undone last. Likewise store_ precedes
    // assets_, assets_ precedes manager_, and folder_ precedes the root_ taken from it.
    Registries registries_;
    testkit::TestRuntime runtime;
    engine::SceneManager scenes{runtime.GetRuntime()};
    std::shared_ptr<engine::AssetStore> store_ = std::make_shared<engine::AssetStore>();
    std::shared_ptr<GameAssets> assets_ = std::make_shared<GameAssets>(store_);
    std::shared_ptr<ObjectPoolManager> manager_ = std::make_shared<ObjectPoolManager>(assets_);
    // The scale of 2 differs from the usual 1, so a test can tell a scale restored from the
    // template from one merely reset to a default.
    engine::content::Prototype coin_ = engine::content::LoadDocumentText(
        R"({"name": "Coin", "components": [{"type": "Transform", "fields": {"localScale": {"x": 2, "y": 2, "z": 2}}}]})",
        "Coin");
    testkit::TempDirectory folder_;
    std::filesystem::path root_ = folder_.Path();
    int loads_ = 0;
};

TEST_F(ObjectPoolTests, SpawningWithoutPoolMakesAPoolOfOneAndANewInstanceWhileItIsOut) {
    SceneObject* first = manager_->Spawn(Prefab(), nullptr, engine::Vector3(1, 2, 3), engine::Quaternion::Identity());
    ObjectPool* pool = manager_->GetPool(Prefab());
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->GetSceneObject()->Name(), "[Pool] Coin");
    EXPECT_EQ(pool->GetTransform()->Parent()->GetSceneObject()->Name(), "ObjectPoolManager");
    // With no parent given, a spawned instance stays under its pool's object. The pooled list is
    // empty because the only instance has just been handed out.
    EXPECT_EQ(first->GetTransform()->Parent(), pool->GetTransform());
    EXPECT_TRUE(first->ActiveInHierarchy());
    EXPECT_TRUE(pool->PooledObjects().empty());

    // The pool has nothing left to reuse, so it grows by a new clone instead of failing or handing
    // out the same instance twice.
    SceneObject* second = manager_->Spawn(Prefab());
    EXPECT_NE(second, first);
    EXPECT_EQ(pool->SpawnedObjects().size(), 2u);

    // Back and out again: the same instance, placed anew and at the template's scale.
    first->GetTransform()->SetLocalScale(engine::Vector3(5, 5, 5));
    manager_->Recycle(first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(pool->PooledObjects().size(), 1u);
    SceneObject* again = manager_->Spawn(Prefab(), nullptr, engine::Vector3(4, 0, 0), engine::Quaternion::Identity());
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->ActiveSelf());
    EXPECT_EQ(again->GetTransform()->Position(), engine::Vector3(4, 0, 0));
    EXPECT_EQ(again->GetTransform()->LocalScale(), engine::Vector3(2, 2, 2));
}

TEST_F(ObjectPoolTests, PooledInstancesDestroyedElsewhereAreSkippedAndDropped) {
    ObjectPool* pool = manager_->CreatePool(Prefab(), 3, nullptr);
    ASSERT_EQ(pool->PooledObjects().size(), 3u);
    // A Ref can be asked later whether its object still exists, and it keeps the identity of these
    // instances after the pooled list changes.
    const Ref<SceneObject> first = pool->PooledObjects()[0];
    const Ref<SceneObject> second = pool->PooledObjects()[1];
    engine::Object::Destroy(pool->PooledObjects()[2].TryGet());
    runtime.Step();

    // Instances are taken from the end of the list. Of the indexes 0, 1 and 2, the dead one at 2
    // is dropped, the one at 1 is returned, and only 0 remains pooled.
    EXPECT_EQ(manager_->Spawn(Prefab()), second.TryGet());
    EXPECT_EQ(pool->PooledObjects().size(), 1u);

    engine::Object::Destroy(first.TryGet());
    runtime.Step();
    // The last pooled entry is now dead, so Spawn discards it, finds the list empty and clones a
    // new instance. Together with the one already out, that makes two spawned.
    SceneObject* made = manager_->Spawn(Prefab());
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, second.TryGet());
    EXPECT_TRUE(pool->PooledObjects().empty());
    EXPECT_EQ(pool->SpawnedObjects().size(), 2u);
}

TEST_F(ObjectPoolTests, RecyclingWhatIsNotOutFailsWithItsPathAndChangesNothing) {
    SceneObject* instance = manager_->Spawn(Prefab());
    manager_->Recycle(instance);
    SceneObject* stray = SceneObject::Create("Stray", SceneObject::Create("Level"));
    // The two objects reach the same error by different routes: instance belongs to a pool but is
    // already back in it, while stray never came from one.
    for (SceneObject* object : {instance, stray}) {
        const std::string expected = "Can't recycle object " + PathOf(*object) + ", maybe you already recycled it!";
        try {
            manager_->Recycle(object);
            ADD_FAILURE() << "recycled " << object->Name();
        } catch (const engine::InvalidOperationException& e) {
            EXPECT_EQ(std::string(e.what()), expected);
        }
    }
    EXPECT_EQ(PathOf(*stray), "Level/Stray");
    // A second recycle must not add a second entry, or two later spawns would receive the same
    // object.
    EXPECT_EQ(manager_->GetPool(Prefab())->PooledObjects().size(), 1u);
}

TEST_F(ObjectPoolTests, CreatingAnExistingPoolReturnsItAndMakesNothing) {
    ObjectPool* pool = manager_->CreatePool(Prefab(), 2, nullptr);
    // The size of 5 is ignored because the template already has a pool. The existing one is
    // returned with its two instances, and its child count confirms that no extra clones were
    // made.
    EXPECT_EQ(manager_->CreatePool(Prefab(), 5, nullptr), pool);
    EXPECT_EQ(pool->PooledObjects().size(), 2u);
    EXPECT_EQ(pool->GetTransform()->ChildCount(), 2);
    EXPECT_EQ(manager_->CreatePool(nullptr, 5, nullptr), nullptr);
    // The cast selects the overload that takes a template object, since Spawn also accepts a
    // string key. A null template gives null and no exception.
    EXPECT_EQ(manager_->Spawn(static_cast<SceneObject*>(nullptr)), nullptr);
}

TEST_F(ObjectPoolTests, DestroyingThePoolObjectDestroysEveryInstanceAndForgetsThePool) {
    SceneObject* elsewhere = SceneObject::Create("Elsewhere");
    ObjectPool* pool = manager_->CreatePool(Prefab(), 2, nullptr);
    const Ref<SceneObject> away(manager_->Spawn(Prefab(), elsewhere->GetTransform(), {}, engine::Quaternion::Identity()));
    const Ref<SceneObject> near(manager_->Spawn(Prefab()));
    const Ref<SceneObject> pooled = pool->PooledObjects()[0];
    // Confirms that this instance really sits outside the pool's hierarchy. Destroying the pool
    // object would not reach it through parenting, so its removal below depends on the pool
    // tracking what it has spawned.
    ASSERT_EQ(away->GetTransform()->Parent(), elsewhere->GetTransform());

    engine::Object::Destroy(pool->GetSceneObject());
    runtime.Step();
    EXPECT_FALSE(away);
    EXPECT_FALSE(near);
    EXPECT_FALSE(pooled);
    // The manager must forget the destroyed pool, otherwise the next spawn of this template would
    // go to a dead object.
    EXPECT_EQ(manager_->GetPool(Prefab()), nullptr);
    EXPECT_EQ(elsewhere->GetTransform()->ChildCount(), 0);

    // The template is served by a new pool.
    EXPECT_NE(manager_->Spawn(Prefab()), nullptr);
    EXPECT_NE(manager_->GetPool(Prefab()), nullptr);
}

TEST_F(ObjectPoolTests, SpawnsByKeyLoadOnceAndCleanUpAllReleasesTheKey) {
    CountLoads();
    // Both spawns are issued before the runtime is advanced, so the second request comes while the
    // first may still be pending. They must share one load and one pool yet yield separate
    // instances.
    auto first = manager_->Spawn("Templates/Spark");
    auto second = manager_->Spawn("Templates/Spark", nullptr);
    ASSERT_TRUE(runtime.RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); }));
    const Ref<SceneObject> a = first.GetResult();
    const Ref<SceneObject> b = second.GetResult();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.TryGet(), b.TryGet());
    EXPECT_EQ(loads_, 1);
    EXPECT_EQ(a->GetTransform()->Find("Glow") != nullptr, true);

    // Pools are keyed by the template's root object, so the test fetches that root to find the
    // pool made by the key-based spawns. The unchanged load count shows that it came from the
    // already loaded asset.
    SceneObject* prefab = assets_->ForceLoadAsset<engine::content::Prototype>("Templates/Spark")->Root();
    EXPECT_EQ(loads_, 1);
    ObjectPool* pool = manager_->GetPool(prefab);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->GetSceneObject()->Name(), "[Pool] Spark");

    // This handle is taken only to observe the release: it turns invalid as soon as CleanUpAll
    // lets go of the key, before the runtime steps. The instances are gone after the step.
    const auto held = assets_->LoadAssetAsync<engine::content::Prototype>("Templates/Spark");
    manager_->CleanUpAll(prefab);
    EXPECT_FALSE(held.IsValid());
    runtime.Step();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);

    // With the key released, spawning has to read the file again, which brings the count from 1 to
    // 2.
    auto third = manager_->Spawn("Templates/Spark");
    ASSERT_TRUE(runtime.RunUntil([&] { return third.IsCompleted(); }));
    EXPECT_TRUE(third.GetResult());
    EXPECT_EQ(loads_, 2);
}

TEST_F(ObjectPoolTests, ASpawnByKeyWithoutTemplateFails) {
    // The call itself does not throw. The failure is stored in the returned operation and rethrown
    // by GetResult, so the test first waits for completion.
    auto missing = manager_->Spawn("Templates/Missing");
    ASSERT_TRUE(runtime.RunUntil([&] { return missing.IsCompleted(); }));
    EXPECT_THROW(missing.GetResult(), engine::KeyNotFoundException);
    // This key climbs out of the store's root, so it fails even though Templates/Spark exists
    // inside it. Only the base exception type is checked here.
    auto pool = manager_->CreatePool("../Templates/Spark", 1, nullptr);
    ASSERT_TRUE(runtime.RunUntil([&] { return pool.IsCompleted(); }));
    EXPECT_THROW(pool.GetResult(), engine::Exception);
}

// One startup mode, with whether the pool should exist right after instantiation and whether it
// should exist after one runtime step.
struct ModeCase {
    const char* mode;
    bool afterCreation;
    bool afterFirstFrame;
};

class StartupPoolModes : public ObjectPoolTests, public ::testing::WithParamInterface<ModeCase> {};

// A scene-like document whose StartupPool names a template inside it.
TEST_P(StartupPoolModes, CreatePoolsWhenTheModeSays) {
    // The mode from the parameter is spliced into the document. The reference to Gem must end up
    // at the child of the instantiated copy, because the test looks up the pool by that copy and
    // not by the prototype's child.
    const auto prototype = engine::content::LoadDocumentText(
        std::string(R"({"name": "Level", "components": [{"type": "StartupPool", "fields": {"startupPoolMode": ")") +
            GetParam().mode + R"(", "startupPools": [{"size": 2, "prefab": {"ref": "Gem"}}]}}],
            "children": [{"name": "Gem", "active": false}]})",
        "Level");
    SceneObject* level = engine::content::Instantiate(*prototype.Root());
    SceneObject* gem = level->GetTransform()->Find("Gem")->GetSceneObject();
    auto* startup = level->GetComponent<StartupPool>();
    ASSERT_NE(startup, nullptr);

    EXPECT_EQ(manager_->GetPool(gem) != nullptr, GetParam().afterCreation);
    runtime.Step();
    EXPECT_EQ(manager_->GetPool(gem) != nullptr, GetParam().afterFirstFrame);

    // In CallManually mode the first call creates the pool; in the other modes it already exists.
    // Repeated calls must leave it at two instances in every mode.
    startup->CreateStartupPools();
    startup->CreateStartupPools();
    ObjectPool* pool = manager_->GetPool(gem);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->PooledObjects().size(), 2u);
    EXPECT_EQ(pool->GetSceneObject()->Name(), "[Pool] Gem");
}

// Awake creates the pool during instantiation, Start waits for the first frame, and CallManually
// does neither.
INSTANTIATE_TEST_SUITE_P(Modes, StartupPoolModes,
                         ::testing::Values(ModeCase{"Awake", true, true}, ModeCase{"Start", false, true},
                                           ModeCase{"CallManually", false, false}));

// The static helpers hold no manager of their own but go through ObjectPoolManager::Instance, so
// their effects are visible in manager_.
TEST_F(ObjectPoolTests, ForwardersReachTheLatestManagerAndNeedOne) {
    SceneObject* instance = ObjectPoolExtensions::Spawn(Prefab());
    EXPECT_EQ(manager_->GetPool(Prefab())->SpawnedObjects().size(), 1u);
    ObjectPoolExtensions::Recycle(instance);
    ObjectPoolExtensions::CleaUpAll(Prefab());
    EXPECT_EQ(manager_->GetPool(Prefab()), nullptr);

    // The fixture holds the last reference, so this destroys the manager and clears Instance. The
    // helpers then throw instead of returning null.
    manager_.reset();
    EXPECT_EQ(ObjectPoolManager::Instance(), nullptr);
    EXPECT_THROW(ObjectPoolExtensions::Spawn(Prefab()), engine::InvalidOperationException);
}

} // namespace
} // namespace foundation
