/*
 * Builds the project-wide container and owns its lifetime. Build collects the registrations
 * through Configure, lets the caller add its own, and publishes the result as the project scope
 * that SceneScope holds. Configure runs the foundation installer first, then the template
 * installer, then the game's own registrations. OnDestroy disposes the container, but the pointer
 * is kept, so one object builds at most once.
 */
#include "game/scopes/GameLifetimeScope.h"

#include "datatables/flow/BlueprintsInstaller.h"
#include "engine/content/RegisterComponent.h"
#include "engine/core/Exceptions.h"
#include "engine/di/Lifetime.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/EventSystem.h"
#include "foundation/di/ContainerExtensions.h"
#include "foundation/di/CorvaleInstaller.h"
#include "foundation/di/SceneScope.h"
#include "foundation/signals/SignalBus.h"
#include "foundation/signals/SignalBusInstaller.h"
#include "game/config/AdjustEventTokens.h"
#include "game/input/PlayerInputSignal.h"
#include "game/input/PlayerSwipeDirection.h"
#include "game/level/GameRemoteConfig.h"
#include "screens/manager/ScreenManagerInstaller.h"
#include "screens/queue/GameQueueActionInstaller.h"
#include "screens/widgets/LoadImageHelper.h"
#include "services/analytics/AnalyticsEventCustomizationConfig.h"
#include "services/remoteconfig/IRemoteConfig.h"
#include "template/QentroInstaller.h"
#include "template_screens/collection_new/CollectionNewInstaller.h"
#include "template_screens/dailyreward/QentroDailyRewardInstaller.h"

#include <utility>

namespace game {

std::shared_ptr<engine::di::LifetimeScope> GameLifetimeScope::Build(
    const std::function<void(engine::di::ContainerBuilder&)>& device) {
    // container is assigned only after a successful build, so a Build that threw during
    // configuration can be called again, while one that succeeded cannot, even after OnDestroy.
    if (container != nullptr) throw engine::InvalidOperationException("GameLifetimeScope: the project scope is already built.");
    engine::di::ContainerBuilder builder;
    Configure(builder);
    // Runs after the game's own registrations and before the container is built, the last point at
    // which a registration can be added. An empty function is allowed and skipped.
    if (device) device(builder);
    container = builder.Build();
    // Published only once the container is complete, so nobody can pick up a half-configured
    // project scope.
    foundation::SceneScope::SetProjectScope(container);
    return container;
}

void GameLifetimeScope::Configure(engine::di::ContainerBuilder& builder) {
    // The foundation runs the layers above it at their places in its order.
    foundation::CorvaleInstaller::UpperLayerInstallers upperLayers;
    // These are function pointers, not calls: nothing is registered until RegisterCorvale gets the
    // struct, so each must be assigned before that line.
    upperLayers.RegisterBlueprints = &datatables::BlueprintsInstaller::RegisterBlueprints;
    upperLayers.RegisterScreenManager = &screens::ScreenManagerInstaller::RegisterScreenManager;
    upperLayers.RegisterGameQueueActionService = &screens::GameQueueActionInstaller::RegisterGameQueueActionService;
    upperLayers.RegisterLoadImageHelper = &screens::RegisterLoadImageHelper;
    foundation::CorvaleInstaller::RegisterCorvale(builder, GetTransform(), upperLayers);
    game_template::QentroInstaller::UpperLayerInstallers templateLayers;
    // The same arrangement for the template layer: the hooks are filled in first and handed over
    // with RegisterQentro.
    templateLayers.RegisterCollectionItemViewHelper =
        &template_screens::CollectionNew::CollectionNewInstaller::RegisterCollectionItemViewHelper;
    templateLayers.RegisterDailyReward = &template_screens::QentroDailyRewardInstaller::RegisterDailyReward;
    game_template::QentroInstaller::RegisterQentro(builder, GetTransform(), ToastController, templateLayers);

    // The UI's event system exists from the start, under this scope's object.
    foundation::ContainerExtensions::RegisterComponentInNewPrefabResource<engine::ui::EventSystem>(
        builder, "EventSystem", engine::di::Lifetime::Singleton, GetTransform());
    foundation::ContainerExtensions::AutoResolve<engine::ui::EventSystem>(builder);

    // Registered under its interfaces and its own type, so consumers can ask for either; the
    // singleton lifetime keeps the configuration in one object.
    foundation::ContainerExtensions::AsInterfacesAndSelf(
        builder.Register<GameRemoteConfig>(engine::di::Lifetime::Singleton));

    // Both input signals are declared here, at project level, so they belong to the project
    // container and not to a single scene.
    foundation::SignalBusInstaller::DeclareSignal<PlayerInputSignal>(builder);
    foundation::SignalBusInstaller::DeclareSignal<PlayerSwipeDirection>(builder);

    RegisterAdjust(builder);
}

void GameLifetimeScope::RegisterAdjust(engine::di::ContainerBuilder& builder) {
    // Loading and checking the tokens sit inside the factory, so they happen when the config is
    // created and not while Configure runs. A missing token therefore surfaces as an exception at
    // that point.
    builder.Register<services::AnalyticsEventCustomizationConfig>(
        [] {
            const auto tokens = AdjustEventTokens::Load();
            auto config = std::make_shared<services::AnalyticsEventCustomizationConfig>();
            // Pairs each event name with a pointer into tokens, which stays alive until the
            // factory returns. A new event needs its entry here, or its key never reaches
            // CustomEventKeys.
            const std::pair<const char*, const std::string*> entries[] = {
                {"CompleteLevel1", &tokens->CompleteLevel1}, {"CompleteLevel5", &tokens->CompleteLevel5},
                {"CompleteLevel10", &tokens->CompleteLevel10}, {"LevelStart", &tokens->LevelStart},
                {"LevelWin", &tokens->LevelWin},           {"LevelLose", &tokens->LevelLose},
                {"LevelEnd", &tokens->LevelEnd}};
            for (const auto& [name, token] : entries) {
                // An event without its token would go out under a name the service does not know;
                // the message names the event, never a token.
                if (token->empty()) {
                    throw engine::InvalidOperationException(std::string(AdjustEventTokens::ResourcePath) +
                                                            ": no token for " + name);
                }
                config->CustomEventKeys.emplace(name, *token);
            }
            return config;
        },
        engine::di::Lifetime::Singleton);
}

void GameLifetimeScope::OnDestroy() {
    // The container is null when Build never ran, and may have been disposed elsewhere before this
    // object goes; both cases are skipped.
    if (container != nullptr && !container->IsDisposed()) container->Dispose();
}

ENGINE_REGISTER_TYPE(GameLifetimeScope, "Lumbrix.") {
    engine::content::RegisterComponent<GameLifetimeScope>(module, names).Base<engine::Component>();
}

} // namespace game
