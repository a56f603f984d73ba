/*
 * Loads the stored player data and moves it into the instances that the container hands out. The
 * store returns one object per local-data class; each is copied into the resolved instance, which
 * then goes into the store's cache. The signal comes last, so its listeners find the whole profile
 * in place.
 */
#include "template/userdata/UserDataManager.h"

#include "engine/core/Exceptions.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/tasks/Awaitables.h"
#include "engine/types/RegisterType.h"
#include "foundation/di/IDependencyContainer.h"
#include "foundation/di/UserDataLoadedSignal.h"
#include "foundation/extensions/ReflectionExtensions.h"
#include "foundation/signals/SignalBus.h"
#include "foundation/userdata/BaseHandleUserDataServices.h"
#include "foundation/userdata/PlayerDataType.h"
#include "template/data/IQentroLocalData.h"

#include <algorithm>

namespace game_template {

UserDataManager::UserDataManager(std::shared_ptr<foundation::IDependencyContainer> container,
                                 std::shared_ptr<foundation::SignalBus> signalBus,
                                 std::shared_ptr<foundation::IHandleUserDataServices> handleUserDataServices)
    : container(std::move(container)), signalBus(std::move(signalBus)),
      handleUserDataServices(std::move(handleUserDataServices)) {}

engine::Task<void> UserDataManager::LoadUserData() {
    // The task holds what it uses, so it may outlive the manager across its waits.
    const auto container = this->container;
    const auto signalBus = this->signalBus;
    const auto store = this->handleUserDataServices;
    co_await engine::NextFrame();

    const engine::TypeRegistry& registry = engine::TypeRegistry::Global();
    std::vector<engine::TypeKey> types =
        foundation::ReflectionUtils::GetAllDerivedTypes<foundation::ILocalData>(false, registry);
    auto loading = store->Load(types);
    const std::vector<std::shared_ptr<foundation::ILocalData>> loaded = co_await loading;

    // Only a store built on BaseHandleUserDataServices exposes its cache. The check stands before
    // the loop, so with another store nothing is resolved or copied.
    auto* base = dynamic_cast<foundation::BaseHandleUserDataServices*>(store.get());
    if (base == nullptr) {
        throw engine::InvalidOperationException("The player-data store has no cache to install the live data in.");
    }
    foundation::BaseHandleUserDataServices::Cache& cache = base->UserDataCache();

    // Results pair with types by position, so neither list may be reordered. With 5 types and 4
    // results, the first 4 are handled.
    const std::size_t count = std::min(types.size(), loaded.size());
    for (std::size_t i = 0; i < count; ++i) {
        const engine::TypeKey type = types[i];
        const std::shared_ptr<foundation::ILocalData>& object = loaded[i];
        // A template class's live instance is the one its controller holds: the controller is
        // built now (it was given the container's instance of the class, resolved next).
        if (const auto* local = dynamic_cast<const IQentroLocalData*>(object.get())) {
            if (const engine::TypeKey controller = local->ControllerType()) container->Resolve(controller);
        }
        const std::shared_ptr<foundation::ILocalData> live =
            registry.Upcast<foundation::ILocalData>(container->Resolve(type), type);
        // A null result leaves the live instance with the values it has, and a result that already
        // is the live instance needs no copy onto itself.
        if (object != nullptr && object != live) {
            registry.Get(type).GetOwnAttribute<foundation::PlayerDataType>()->CopyInto(*object, *live);
        }
        // Done for a null result too, so the cache holds the live instance even for a class with
        // nothing loaded.
        cache.Set(base->KeyOf(type), live);
    }
    signalBus->Fire<foundation::UserDataLoadedSignal>();
}

ENGINE_REGISTER_TYPE(UserDataManager, "Qentro.") {
    module.Class<UserDataManager>(names);
    engine::di::Injectable<UserDataManager>();
}

} // namespace game_template
