#pragma once

#include "engine/di/ContainerBuilder.h"
#include "engine/di/LifetimeScope.h"
#include "foundation/di/CorvaleInstaller.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "testkit/GlobalsGuard.h"
#include "testkit/TempDirectory.h"
#include "testkit/TestRuntime.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace testkit {

// The start of a test of anything the project scope holds: every process global reset, a test
// runtime, the types of every layer in the global registry (in build order), an in-memory
// preference store as the default and a fresh player's data directory. BuildProject runs the real
// composition root, with the installers of the layers above the foundation handed in as the game
// hands them in:
//
//   class LevelSignalTests : public testkit::ProjectScopeFixture {};
//   TEST_F(LevelSignalTests, ReachesEverySubscriber) {
//       auto bus = BuildProject()->Resolve<foundation::SignalBus>();
class ProjectScopeFixture : public ::testing::Test {
protected:
    ProjectScopeFixture();

    // Empties the type and injectable registries and registers every layer's types again; without
    // the game's, for a test of what the template does when no game class replaces its own.
    static void ResetRegistries(bool withGame = true);
    // The layers' installers that RegisterCorvale runs at their place, as the game hands them in.
    static foundation::CorvaleInstaller::UpperLayerInstallers AllUpperLayers();

    // RegisterCorvale with upperLayers, then the test's own registrations.
    std::shared_ptr<engine::di::LifetimeScope> BuildProject(
        const std::function<void(engine::di::ContainerBuilder&)>& configure = {});

    GlobalsGuard globals; // first: resets before the others are made and after they are gone
    TempDirectory dataDirectory;
    TestRuntime runtime;
    std::shared_ptr<platform::MemoryPreferenceStore> preferences = std::make_shared<platform::MemoryPreferenceStore>();
    // What BuildProject hands to RegisterCorvale; a test that needs fewer layers empties some.
    foundation::CorvaleInstaller::UpperLayerInstallers upperLayers = AllUpperLayers();
};

} // namespace testkit
