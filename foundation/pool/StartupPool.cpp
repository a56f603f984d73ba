/*
 * Turns a configured list into object pools once, at the moment chosen by the mode or by a direct
 * call.
 */
#include "foundation/pool/StartupPool.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"
#include "foundation/pool/ObjectPoolExtensions.h"

namespace foundation {

void StartupPool::Awake() {
    if (startupPoolMode == StartupPoolMode::Awake) CreateStartupPools();
}

void StartupPool::Start() {
    if (startupPoolMode == StartupPoolMode::Start) CreateStartupPools();
}

void StartupPool::CreateStartupPools() {
    if (startupPoolsCreated) return;
    // Set before the loop, so a call made while the pools are being created, or after one of them
    // threw, returns at once.
    startupPoolsCreated = true;
    for (const auto& model : startupPools) {
        ObjectPoolExtensions::CreatePool(model.prefab.TryGet(), model.size, nullptr);
    }
}

ENGINE_REGISTER_TYPE(StartupPool, "Corvale.") {
    engine::content::RegisterComponent<StartupPool>(module, names).Base<engine::Component>();
}

} // namespace foundation
