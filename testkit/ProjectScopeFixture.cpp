/*
 * Sets up a test's process-wide state and builds the project scope on it. The constructor
 * registers the layers' types, then points the default preference store and the data directory at
 * the fixture's own. BuildProject comes later, from the test, and runs the foundation's installer
 * with the function pointers gathered by AllUpperLayers. ResetRegistries also leaves a flag behind
 * that TemplateUpperLayers reads, so the template's installers match the types registered last.
 */
#include "testkit/ProjectScopeFixture.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/EngineTypes.h"
#include "engine/types/TypeRegistry.h"
#include "platform/paths/DataDirectory.h"
#include "platform/prefs/PreferenceStore.h"
#include "foundation/FoundationTypes.h"
#include "foundation/di/SceneScope.h"
#include "datatables/flow/BlueprintsInstaller.h"
#include "datatables/flow/DataTablesTypes.h"
#include "screens/ScreenTypes.h"
#include "screens/manager/ScreenManagerInstaller.h"
#include "screens/queue/GameQueueActionInstaller.h"
#include "screens/widgets/LoadImageHelper.h"
#include "services/ServicesTypes.h"
#include "template/TemplateTypes.h"
#include "template_screens/TemplateScreensTypes.h"
#include "template_screens/collection_new/CollectionNewInstaller.h"
#include "template_screens/dailyreward/QentroDailyRewardInstaller.h"
#include "game/GameTypes.h"
#include "minigames/MinigamesTypes.h"
#include "meta/MetaTypes.h"
#include "decor/DecorTypes.h"
#include "decor/mode/RoomDecorScope.h"
#include "game/scopes/MainSceneScope.h"

namespace testkit {

ProjectScopeFixture::ProjectScopeFixture() {
    // Called without an argument, so each fixture starts with every layer and with the flag set
    // again, whatever an earlier test chose.
    ResetRegistries();
    // The composition root's player-data store and files must never reach the player's real ones.
    platform::PreferenceStore::SetDefault(preferences);
    platform::DataDirectory::SetOverride(dataDirectory.Path());
}

namespace {
// Whether the registries hold the layers above the template, whose installers need their types.
bool upperLayersRegistered = true;
} // namespace

void ProjectScopeFixture::ResetRegistries(bool aboveTheTemplate) {
    upperLayersRegistered = aboveTheTemplate;
    // Cleared before the early return below, so a reset that stops at the template leaves no decor
    // step from an earlier call.
    game::MainSceneScope::ResetUpperLayerInstallers();
    auto& types = engine::TypeRegistry::Global();
    types.Reset();
    engine::di::InjectableRegistry::Global().Reset();
    engine::RegisterTypes(types);
    foundation::RegisterTypes(types);
    datatables::RegisterTypes(types);
    screens::RegisterTypes(types);
    services::RegisterTypes(types);
    game_template::RegisterTypes(types);
    // Stopping here leaves out the template screens too, not just the game, minigames, meta and
    // decor.
    if (!aboveTheTemplate) return;
    template_screens::RegisterTypes(types);
    game::RegisterTypes(types);
    minigames::RegisterTypes(types);
    meta::RegisterTypes(types);
    decor::RegisterTypes(types);
    // The main scene's decor step, as the runner hands it in.
    game::MainSceneScope::SetUpperLayerInstallers({&decor::RoomDecorScope::RegisterModule});
}

foundation::CorvaleInstaller::UpperLayerInstallers ProjectScopeFixture::AllUpperLayers() {
    foundation::CorvaleInstaller::UpperLayerInstallers layers;
    layers.RegisterBlueprints = &datatables::BlueprintsInstaller::RegisterBlueprints;
    layers.RegisterScreenManager = &screens::ScreenManagerInstaller::RegisterScreenManager;
    layers.RegisterGameQueueActionService = &screens::GameQueueActionInstaller::RegisterGameQueueActionService;
    layers.RegisterLoadImageHelper = &screens::RegisterLoadImageHelper;
    return layers;
}

game_template::QentroInstaller::UpperLayerInstallers ProjectScopeFixture::TemplateUpperLayers() {
    game_template::QentroInstaller::UpperLayerInstallers layers;
    // With those types left out, every installer stays unset. Call this after the ResetRegistries
    // the test wants, since it reads the flag at that moment.
    if (!upperLayersRegistered) return layers;
    layers.RegisterCollectionItemViewHelper =
        &template_screens::CollectionNew::CollectionNewInstaller::RegisterCollectionItemViewHelper;
    layers.RegisterDailyReward = &template_screens::QentroDailyRewardInstaller::RegisterDailyReward;
    return layers;
}

std::shared_ptr<engine::di::LifetimeScope> ProjectScopeFixture::BuildProject(
    const std::function<void(engine::di::ContainerBuilder&)>& configure) {
    engine::di::ContainerBuilder builder;
    // The member is read at this call, so a test that empties some installers must do it before
    // BuildProject.
    foundation::CorvaleInstaller::RegisterCorvale(builder, nullptr, upperLayers);
    // Runs before Build, so the test's registrations land in the same container as the
    // foundation's. An empty function adds nothing.
    if (configure) configure(builder);
    auto project = builder.Build();
    // Scene scopes of scenes loaded from now on are built under it, as in the game.
    foundation::SceneScope::SetProjectScope(project);
    return project;
}

} // namespace testkit
