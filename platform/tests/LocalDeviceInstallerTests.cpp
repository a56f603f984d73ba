/*
 * Registers the local device services in a container and checks, in one test, that an interface
 * and the matching local class resolve to the same object. That identity lets a test steer through
 * the class what game code sees through the interface. The journal passed in must likewise be the
 * one the scope hands out, and both analytics SDKs exercised here must write to it.
 */
#include "engine/di/ContainerBuilder.h"
#include "engine/di/LifetimeScope.h"
#include "platform/LocalDeviceInstaller.h"
#include "platform/ads/LocalMaxSdk.h"
#include "platform/analytics/LocalByteBrewSdk.h"
#include "platform/analytics/LocalFirebaseAnalytics.h"
#include "platform/attribution/LocalAdjustSdk.h"
#include "platform/deeplinks/LocalDeepLinks.h"
#include "platform/permissions/LocalPermissions.h"
#include "testkit/GlobalsGuard.h"
#include "testkit/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>

namespace platform {
namespace {

TEST(LocalDeviceInstallerTests, EachServiceIsOneStandInReachableByItsInterfaceAndItsControls) {
    // Declared first and therefore destroyed last, after the scope and the runtime.
    testkit::GlobalsGuard globals;
    testkit::TestRuntime runtime;
    auto journal = std::make_shared<SdkJournal>();
    engine::di::ContainerBuilder builder;
    LocalDeviceInstaller::RegisterLocalDevice(builder, runtime.GetRuntime(), journal);
    auto scope = builder.Build();

    EXPECT_EQ(scope->Resolve<IMaxSdk>(), scope->Resolve<LocalMaxSdk>());
    EXPECT_EQ(scope->Resolve<IPermissions>(), scope->Resolve<LocalPermissions>());
    EXPECT_EQ(scope->Resolve<IDeepLinks>(), scope->Resolve<LocalDeepLinks>());
    EXPECT_EQ(scope->Resolve<IAdjustSdk>(), scope->Resolve<LocalAdjustSdk>());
    EXPECT_EQ(scope->Resolve<SdkJournal>(), journal);

    // The analytics SDKs write to the one journal they were given.
    scope->Resolve<IFirebaseAnalytics>()->LogEvent("level_start");
    scope->Resolve<IByteBrewSdk>()->InitializeByteBrew();
    runtime.StepFrames(2);
    // One LogEvent must leave exactly one record, while the other SDK only has to leave some trace
    // of its initialization.
    EXPECT_EQ(journal->Records("firebase").size(), 1u);
    EXPECT_FALSE(journal->Records("bytebrew").empty());
    scope->Dispose();
}

} // namespace
} // namespace platform
