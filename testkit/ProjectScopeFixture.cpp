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
#include "game/GameTypes.h"

namespace testkit {

ProjectScopeFixture::ProjectScopeFixture() {
    ResetRegistries();
    // The composition root's player-data store and files must never reach the player's real ones.
    platform::PreferenceStore::SetDefault(preferences);
    platform::DataDirectory::SetOverride(dataDirectory.Path());
}

void ProjectScopeFixture::ResetRegistries(bool withGame) {
    auto& types = engine::TypeRegistry::Global();
    types.Reset();
    engine::di::InjectableRegistry::Global().Reset();
    engine::RegisterTypes(types);
    foundation::RegisterTypes(types);
    datatables::RegisterTypes(types);
    screens::RegisterTypes(types);
    services::RegisterTypes(types);
    game_template::RegisterTypes(types);
    template_screens::RegisterTypes(types);
    if (withGame) game::RegisterTypes(types);
}

foundation::CorvaleInstaller::UpperLayerInstallers ProjectScopeFixture::AllUpperLayers() {
    foundation::CorvaleInstaller::UpperLayerInstallers layers;
    layers.RegisterBlueprints = &datatables::BlueprintsInstaller::RegisterBlueprints;
    layers.RegisterScreenManager = &screens::ScreenManagerInstaller::RegisterScreenManager;
    layers.RegisterGameQueueActionService = &screens::GameQueueActionInstaller::RegisterGameQueueActionService;
    layers.RegisterLoadImageHelper = &screens::RegisterLoadImageHelper;
    return layers;
}

std::shared_ptr<engine::di::LifetimeScope> ProjectScopeFixture::BuildProject(
    const std::function<void(engine::di::ContainerBuilder&)>& configure) {
    engine::di::ContainerBuilder builder;
    foundation::CorvaleInstaller::RegisterCorvale(builder, nullptr, upperLayers);
    if (configure) configure(builder);
    auto project = builder.Build();
    // Scene scopes of scenes loaded from now on are built under it, as in the game.
    foundation::SceneScope::SetProjectScope(project);
    return project;
}

} // namespace testkit
