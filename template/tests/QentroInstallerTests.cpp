/*
 * Builds the project container and checks what the template's installer puts into it. One fixture
 * builds the scope once per test and asks it for services: which class stands behind an interface,
 * whether two requests give the same object, and which concrete types cannot be asked for
 * directly. The store rating test goes further and follows one call into the preference store and
 * the log. The hook fixture leaves the building to its test, which needs to pass in its own
 * installer and then finds out from flags whose registration won.
 */
#include "engine/scene/SceneManager.h"
#include "platform/LocalDeviceInstaller.h"
#include "template/QentroInstaller.h"
#include "foundation/di/IInitializable.h"
#include "template/adsound/QentroHandleSoundWhenOpenAdsServices.h"
#include "template/analytics/IAnalyticEventFactory.h"
#include "template/animation/QentroAnimationHelper.h"
#include "template/animation/QentroButtonExperienceHelper.h"
#include "template/animation/QentroFlyingAnimationController.h"
#include "template/analytics/OrvaneAnalyticEventFactory.h"
#include "template/connectivity/IInternetService.h"
#include "template/permissions/IPermissionService.h"
#include "template/permissions/PermissionServices.h"
#include "template/screenshow/QentroScreenShowServices.h"
#include "template/smallservices/IVibrationService.h"
#include "template/smallservices/QentroVibrationService.h"
#include "template/smallservices/QentroSoundServices.h"
#include "template/smallservices/QentroVFXSpawnService.h"
#include "template/smallservices/StoreRating.h"
#include "template/utilities/GameAssetUtil.h"
#include "template/notifications/NotificationMappingHelper.h"
#include "foundation/config/VuskConfig.h"
#include "foundation/assets/IGameAssets.h"
#include "testkit/ProjectScopeFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace game_template {
namespace {

// The project scope as the runner builds it: the foundation, the template, the stand-ins.
class QentroInstallerTests : public testkit::ProjectScopeFixture {
protected:
    void SetUp() override {
        project = BuildProject([this](engine::di::ContainerBuilder& builder) {
            QentroInstaller::RegisterQentro(builder, nullptr, "UIToast");
            platform::LocalDeviceInstaller::RegisterLocalDevice(builder, runtime.GetRuntime(),
                                                                std::make_shared<platform::SdkJournal>());
        });
    }
    // Disposes the scope while the scene manager and the base fixture's runtime still exist.
    void TearDown() override { project->Dispose(); }

    // Declared before the scope, so it is there when the scope is built and is destroyed after it,
    // since members go in reverse order.
    engine::SceneManager scenes{runtime.GetRuntime()};
    std::shared_ptr<engine::di::LifetimeScope> project;
};

TEST_F(QentroInstallerTests, TheRegisteredServicesResolveAsTheirBindingsSay) {
    // The cast gives null when the interface is bound to another class, so these checks pin the
    // implementation and not just that something resolves.
    EXPECT_NE(std::dynamic_pointer_cast<OrvaneAnalyticEventFactory>(project->Resolve<IAnalyticEventFactory>()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<AndroidPermissionService>(project->Resolve<IPermissionService>()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<DummyStoreRatingService>(project->Resolve<IStoreRatingService>()), nullptr);
    EXPECT_TRUE(project->Resolve<IInternetService>()->IsInternetAvailable());
    // The same pointer twice means that one shared instance serves both requests.
    EXPECT_EQ(project->Resolve<QentroSoundServices>(), project->Resolve<QentroSoundServices>());
    EXPECT_NE(project->Resolve<GameAssetUtil>()->GameAssets(), nullptr);
    EXPECT_NE(project->Resolve<QentroVFXSpawnService>(), nullptr);
    // Bound under their interfaces only.
    std::shared_ptr<OrvaneAnalyticEventFactory> factory;
    // TryResolve reports a missing binding as false, which lets the test check for absence without
    // a failed Resolve.
    EXPECT_FALSE(project->TryResolve(factory));
    std::shared_ptr<AndroidPermissionService> permissions;
    EXPECT_FALSE(project->TryResolve(permissions));
}

TEST_F(QentroInstallerTests, ThePresentationHelpersAreBoundAsTheirStepsSay) {
    EXPECT_EQ(project->Resolve<QentroFlyingAnimationController>(), project->Resolve<QentroFlyingAnimationController>());
    EXPECT_NE(project->Resolve<QentroAnimationHelper>(), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<QentroVibrationService>(project->Resolve<IVibrationService>()), nullptr);
    // Under their interfaces only, and so started with the container.
    std::shared_ptr<QentroScreenShowServices> screenShows;
    EXPECT_FALSE(project->TryResolve(screenShows));
    std::shared_ptr<QentroButtonExperienceHelper> buttons;
    EXPECT_FALSE(project->TryResolve(buttons));
    int started = 0;
    // Walks everything the container would start. The two helpers that cannot be resolved by their
    // own type must turn up here, while the ad sound handler must not.
    for (const auto& initializable : project->ResolveAll<foundation::IInitializable>()) {
        if (std::dynamic_pointer_cast<QentroScreenShowServices>(initializable) ||
            std::dynamic_pointer_cast<QentroButtonExperienceHelper>(initializable)) {
            ++started;
        }
        EXPECT_EQ(std::dynamic_pointer_cast<QentroHandleSoundWhenOpenAdsServices>(initializable), nullptr);
    }
    // An exact count: a helper bound twice would give 3, a missing one 1.
    EXPECT_EQ(started, 2);
    // The sound around ads as itself only.
    EXPECT_NE(project->Resolve<QentroHandleSoundWhenOpenAdsServices>(), nullptr);
}

TEST_F(QentroInstallerTests, TheStoreRatingIsRememberedThoughTheServiceOnlyLogs) {
    auto handler = project->Resolve<QentroStoreRatingHandler>();
    // Read before the launch, so that the later true can come only from the call in between.
    EXPECT_FALSE(handler->IsRated());
    handler->LaunchStoreRating();
    EXPECT_TRUE(handler->IsRated());
    // The flag is stored as text, and code that reads this key elsewhere has to expect "TRUE" in
    // capitals.
    EXPECT_EQ(preferences->GetString(QentroStoreRatingHandler::StoreRatingKey), "TRUE");
    EXPECT_TRUE(runtime.Log().Contains("Launch Rating"));
}

// The layer above hands in its installer; RegisterQentro runs it at step 9: after the template
// services (a later registration wins) and before the notifications.
class QentroInstallerHookTests : public testkit::ProjectScopeFixture {};

TEST_F(QentroInstallerHookTests, TheHandedInDailyRewardInstallerRunsOnceBetweenTheServicesAndTheNotifications) {
    engine::SceneManager scenes{runtime.GetRuntime()};
    // The counter and flags are captured by reference and the factories run late, on Resolve, so
    // these locals are declared before the project and outlive it.
    int runs = 0;
    bool assetUtilFromHook = false;
    bool mappingFromHook = false;
    QentroInstaller::UpperLayerInstallers upper;
    // Registers one type that the template binds before the hook and one that it binds after. With
    // the later registration winning, GameAssetUtil should come from this hook and
    // NotificationMappingHelper from the template, which fixes the hook's place from both sides.
    upper.RegisterDailyReward = [&](engine::di::ContainerBuilder& builder) {
        ++runs;
        builder.Register<GameAssetUtil>([&](engine::di::IObjectResolver& resolver) {
            assetUtilFromHook = true;
            return std::make_shared<GameAssetUtil>(resolver.Resolve<foundation::IGameAssets>());
        }, engine::di::Lifetime::Singleton).AsSelf();
        builder.Register<NotificationMappingHelper>([&](engine::di::IObjectResolver& resolver) {
            mappingFromHook = true;
            return std::make_shared<NotificationMappingHelper>(resolver.Resolve<foundation::VuskConfig>());
        }, engine::di::Lifetime::Singleton).AsSelf();
    };
    auto project = BuildProject([&](engine::di::ContainerBuilder& builder) {
        QentroInstaller::RegisterQentro(builder, nullptr, "UIToast", upper);
        platform::LocalDeviceInstaller::RegisterLocalDevice(builder, runtime.GetRuntime(), std::make_shared<platform::SdkJournal>());
    });
    // Checked before anything is resolved: the hook runs while the container is being built,
    // whereas the factories inside it wait for a request.
    EXPECT_EQ(runs, 1);
    // The results are dropped; resolving is needed just to make the winning factory run and set
    // its flag, or leave it unset.
    project->Resolve<GameAssetUtil>();
    project->Resolve<NotificationMappingHelper>();
    EXPECT_TRUE(assetUtilFromHook) << "after step 8";
    EXPECT_FALSE(mappingFromHook) << "before step 10";
    // This fixture has no TearDown of its own, so the test disposes the scope itself. The checks
    // above are EXPECTs, which let the test go on to this line even when one fails.
    project->Dispose();
}

} // namespace
} // namespace game_template
