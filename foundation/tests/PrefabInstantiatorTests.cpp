/*
 * Checks that components on instantiated templates receive their dependencies before Awake,
 * whether the template comes from an object, a resource path or an asset key. The Greeted
 * component records what it was given and what Awake saw, and the Hero document carries it on an
 * active root and an inactive child. Types must be registered and the store's root set before any
 * document is loaded, which the fixture's constructor does.
 */
#include "engine/assets/AssetStore.h"
#include "engine/assets/Resources.h"
#include "engine/content/Document.h"
#include "engine/content/Prototype.h"
#include "engine/content/RegisterComponent.h"
#include "engine/core/Exceptions.h"
#include "engine/di/Lifetime.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/EngineTypes.h"
#include "engine/scene/Transform.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/di/ContainerExtensions.h"
#include "foundation/di/IDependencyContainer.h"
#include "foundation/di/InjectAttribute.h"
#include "foundation/di/PrefabInstantiator.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "testkit/ProjectScopeFixture.h"
#include "testkit/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace foundation {
namespace {

using engine::SceneObject;

class Greeter {
public:
    std::string Greet() const { return "hello"; }
};

// Records what it was given and whether Awake saw it.
class Greeted : public engine::Component {
public:
    using InjectDependencies = InjectAttribute<Greeter>;
    void Construct(std::shared_ptr<Greeter> value) { greeter = std::move(value); }

    std::shared_ptr<Greeter> greeter;
    // Stays false if Awake never runs as well as when it runs without a greeter, so tests on
    // inactive objects check greeter separately.
    bool injectedAtAwake = false;
    int level = 0;

protected:
    void Awake() override { injectedAtAwake = greeter != nullptr; }

private:
    // Only level is described, which is what lets the document set it to 3. The other two members
    // are left out because they hold results of the test and not content.
    BOOST_DESCRIBE_CLASS(Greeted, (engine::Component), (level), (), ())
};

class PrefabInstantiatorTests : public testkit::ProjectScopeFixture {
protected:
    // Greeted is registered twice for two purposes: with the type registry so that documents can
    // name it, and as injectable so that the container can supply its Greeter.
    PrefabInstantiatorTests() {
        auto module = engine::TypeRegistry::Global().Module("prefabtest");
        engine::content::RegisterComponent<Greeted>(module, "Greeted", "Test.Greeted").Base<engine::Component>();
        engine::di::Injectable<Greeted>();

        std::filesystem::create_directories(root_ / "Templates");
        std::ofstream(root_ / "Templates" / "Hero.json") << kHero;
        engine::AssetStore::Default()->SetRoot(root_);
    }

    // Adds a Greeter to the project scope made by the base fixture. Without it nothing could
    // satisfy Greeted's dependency.
    std::shared_ptr<engine::di::LifetimeScope> Project() {
        return BuildProject([](engine::di::ContainerBuilder& builder) {
            builder.RegisterInstance(std::make_shared<Greeter>()).AsSelf();
        });
    }

    // Hero sets level to 3, while Shadow leaves it at 0 and starts inactive, so its Awake does not
    // run on instantiation.
    static constexpr const char* kHero = R"({"name": "Hero", "components": [{"type": "Greeted", "fields": {"level": 3}}],
        "children": [{"name": "Shadow", "active": false, "components": [{"type": "Greeted"}]}]})";

    engine::SceneManager scenes{runtime.GetRuntime()};
    testkit::TempDirectory folder_;
    std::filesystem::path root_ = folder_.Path();
};

TEST_F(PrefabInstantiatorTests, InstantiatePrefabInjectsEveryComponentBeforeAwake) {
    auto project = Project();
    auto container = project->Resolve<IDependencyContainer>();
    const auto prototype = engine::content::LoadDocumentText(kHero, "Hero");

    SceneObject* hero = container->InstantiatePrefab(*prototype.Root());
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->ActiveSelf());
    auto* greeted = hero->GetComponent<Greeted>();
    EXPECT_EQ(greeted->level, 3);
    EXPECT_TRUE(greeted->injectedAtAwake);
    auto* shadow = hero->GetTransform()->Find("Shadow")->GetSceneObject()->GetComponent<Greeted>();
    // Injection covers inactive children too. Shadow already holds its greeter, though its Awake
    // has not run, so a later activation would find the dependency in place.
    EXPECT_NE(shadow->greeter, nullptr);
    EXPECT_FALSE(shadow->injectedAtAwake);

    // The template is as it was.
    EXPECT_TRUE(prototype.Root()->ActiveSelf());
    // Injection touches only the clone. A greeter left on the template would be carried into later
    // copies.
    EXPECT_EQ(prototype.Root()->GetComponent<Greeted>()->greeter, nullptr);
}

TEST_F(PrefabInstantiatorTests, ComponentInNewPrefabResourceIsInjectedOrReportsTheMissingPath) {
    std::filesystem::create_directories(root_ / "Resources" / "Prefabs");
    std::ofstream(root_ / "Resources" / "Prefabs" / "Hero.json") << kHero;
    engine::Resources::SetRoot(root_ / "Resources");

    // This test builds a bare container instead of the project scope, so it registers the
    // instantiator and the Greeter itself.
    engine::di::ContainerBuilder builder;
    builder.Register<PrefabInstantiator>(engine::di::Lifetime::Singleton).AsImplementedInterfaces();
    builder.RegisterInstance(std::make_shared<Greeter>()).AsSelf();
    ContainerExtensions::RegisterComponentInNewPrefabResource<Greeted>(builder, "Prefabs/Hero",
                                                                      engine::di::Lifetime::Singleton);
    // Nothing is stored at this path. Build still succeeds, as the template is looked up only when
    // the component is resolved.
    ContainerExtensions::RegisterComponentInNewPrefabResource<engine::Camera>(builder, "Prefabs/Absent",
                                                                             engine::di::Lifetime::Singleton);
    auto scope = builder.Build();

    auto greeted = scope->Resolve<Greeted>();
    ASSERT_NE(greeted, nullptr);
    EXPECT_TRUE(greeted->injectedAtAwake);
    EXPECT_EQ(greeted->GetSceneObject()->Name(), "Hero");
    // The singleton lifetime means the second resolve returns the same component and does not
    // instantiate another Hero.
    EXPECT_EQ(scope->Resolve<Greeted>(), greeted);
    try {
        scope->Resolve<engine::Camera>();
        ADD_FAILURE() << "resolved a component from an absent template";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_EQ(std::string(e.what()), "Prefabs/Absent not found");
    }
}

TEST_F(PrefabInstantiatorTests, GameAssetsLoadsATemplateByKeyAndInstantiatesIt) {
    auto project = Project();
    auto assets = project->Resolve<IGameAssets>();

    const auto prototype = assets->ForceLoadAsset<engine::content::Prototype>("Templates/Hero");
    ASSERT_NE(prototype, nullptr);
    EXPECT_EQ(prototype->Root()->Name(), "Hero");
    // A loaded template is not active in the hierarchy although its own active flag is set, as the
    // first test shows, so it does not behave like a live object.
    EXPECT_FALSE(prototype->Root()->ActiveInHierarchy());

    SceneObject* parent = SceneObject::Create("Stage");
    auto made = assets->InstantiateAsync("Templates/Hero", engine::Vector3(1, 0, 0), engine::Quaternion::Identity(),
                                         parent->GetTransform(), true);
    // Instantiation by key is asynchronous, even with the template already loaded by the call
    // above, so the runtime is run until the operation completes.
    ASSERT_TRUE(runtime.RunUntil([&] { return made.IsCompleted(); }));
    const engine::Ref<SceneObject> hero = made.GetResult();
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_EQ(hero->GetTransform()->Position(), engine::Vector3(1, 0, 0));
    EXPECT_EQ(hero->GetComponent<Greeted>()->level, 3);

    // The pool manager is in the project scope and loads through the same assets.
    auto pools = project->Resolve<ObjectPoolManager>();
    EXPECT_EQ(ObjectPoolManager::Instance(), pools.get());
    auto spawned = pools->Spawn("Templates/Hero");
    ASSERT_TRUE(runtime.RunUntil([&] { return spawned.IsCompleted(); }));
    EXPECT_TRUE(spawned.GetResult());
    // The pool is found under the root loaded at the start of the test. This works only because
    // both routes share one loaded asset; a second copy would have a different root and the lookup
    // would give null.
    EXPECT_NE(pools->GetPool(prototype->Root()), nullptr);
}

} // namespace
} // namespace foundation
