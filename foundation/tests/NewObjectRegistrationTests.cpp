/*
 * Checks that a component registered across scenes gets its own scene object in the don't-destroy
 * scene when it is resolved, and that resolving fails with a clear message if no scene manager
 * exists. Registering and building need no scene manager; the requirement applies at Resolve.
 */
#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/LifetimeScope.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "foundation/app/NewObjectRegistration.h"
#include "testkit/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace foundation {
namespace {

class Keeper : public engine::Component {};

std::shared_ptr<engine::di::LifetimeScope> Build() {
    engine::di::ContainerBuilder builder;
    // The string becomes the name of the scene object, which the first test uses to find it.
    // AsSelf makes Keeper resolvable by its own type.
    NewObjectRegistration::RegisterAcrossScenes<Keeper>(builder, "Keeper", engine::di::Lifetime::Singleton).AsSelf();
    return builder.Build();
}

TEST(NewObjectRegistrationTests, AnObjectMadeAcrossScenesSurvivesASingleLoad) {
    testkit::TestRuntime runtime;
    // The scene manager has to exist before Keeper is resolved, otherwise this would end like the
    // test below.
    engine::SceneManager scenes{runtime.GetRuntime()};
    scenes.RegisterScene("Level", [](engine::Scene&) {});
    auto scope = Build();
    auto keeper = scope->Resolve<Keeper>();
    scenes.LoadScene("Level");
    EXPECT_EQ(engine::SceneObject::Find("Keeper"), keeper->GetSceneObject());
    EXPECT_EQ(keeper->GetSceneObject()->GetScene(), &scenes.DontDestroyOnLoadScene());
    // The scope is disposed while the scene manager and runtime are still alive.
    scope->Dispose();
}

TEST(NewObjectRegistrationTests, ResolvingAcrossScenesWithoutASceneManagerSaysWhy) {
    testkit::TestRuntime runtime;
    auto scope = Build();
    try {
        scope->Resolve<Keeper>();
        FAIL() << "resolved without a scene manager";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Keeper lives on a scene object, and there is no scene manager.");
    }
    scope->Dispose();
}

} // namespace
} // namespace foundation
