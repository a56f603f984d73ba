/*
 * Implements the deferred bool read: a small coroutine polls the provider until its values have
 * arrived, then reads the key.
 */
#include "services/remoteconfig/IRemoteConfig.h"

#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Task.h"
#include "engine/types/RegisterType.h"

namespace services {

namespace {
// Key and setter are held by value because the coroutine outlives the call that started it.
engine::Task<void> WaitAndRead(IRemoteConfig* config, engine::CancellationToken life, std::string key,
                               std::function<void(bool)> setter, bool defaultValue) {
    auto fetched = engine::WaitUntil([config] { return config->IsConfigFetchedSucceed(); },
                                     engine::LoopTiming::Update, life);
    co_await fetched;
    // The wait can also end by cancellation; config must not be read then, since its provider may
    // be gone.
    if (life.IsCancellationRequested()) co_return;
    setter(config->GetRemoteConfigBoolValue(key, defaultValue));
}
} // namespace

void IRemoteConfig::GetRemoteConfigBoolValueAsync(const std::string& key, std::function<void(bool)> setter,
                                                  bool defaultValue) {
    WaitAndRead(this, readsLifespan.Token(), key, std::move(setter), defaultValue).Forget();
}

ENGINE_REGISTER_TYPE(IRemoteConfig, "Corvale.") {
    module.Interface<IRemoteConfig>(names);
}

} // namespace services
