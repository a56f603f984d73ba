/*
 * Fills the container with the singletons that hold the player's data. Two passes over the type
 * registry find the classes by their base type, and the loader itself is added by name. Nothing is
 * resolved here; UserDataManager::LoadUserData does that later.
 */
#include "template/userdata/QentroLocalDataInstaller.h"

#include "engine/di/Lifetime.h"
#include "foundation/di/IDependencyContainer.h"
#include "foundation/extensions/ReflectionExtensions.h"
#include "foundation/signals/SignalBus.h"
#include "foundation/userdata/IHandleUserDataServices.h"
#include "foundation/userdata/ILocalData.h"
#include "template/controllers/IQentroControllerData.h"
#include "template/userdata/UserDataManager.h"

namespace game_template::QentroLocalDataInstaller {

using engine::di::Lifetime;

void RegisterQentroLocalData(engine::di::ContainerBuilder& builder) {
    for (const engine::TypeKey type : foundation::ReflectionExtensions::GetDerivedTypes(
             engine::TypeKey::Of<foundation::ILocalData>())) {
        // One instance per class matters: the loader copies stored values into the resolved
        // instance, and another copy would miss them.
        builder.Register(type, Lifetime::Singleton).AsSelf();
    }
    for (const engine::TypeKey type : foundation::ReflectionExtensions::GetDerivedTypes(
             engine::TypeKey::Of<IQentroControllerData>())) {
        builder.Register(type, Lifetime::Singleton).AsImplementedInterfacesAndSelf();
    }
    builder.Register<UserDataManager>(Lifetime::Singleton).AsSelf();
}

} // namespace game_template::QentroLocalDataInstaller
