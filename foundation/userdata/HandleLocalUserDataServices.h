#pragma once

#include "engine/di/Deps.h"
#include "engine/types/TypeRegistry.h"
#include "foundation/log/ILogService.h"
#include "foundation/userdata/BaseHandleUserDataServices.h"
#include "platform/prefs/IPreferenceStore.h"

#include <memory>

namespace foundation {

// The player-data store over the device's preference store: one string per key. Every task is
// complete when its call returns, so callers that do not await (pause and quit) lose nothing.
class HandleLocalUserDataServices final : public BaseHandleUserDataServices {
public:
    using Dependencies = engine::di::Deps<ILogService, platform::IPreferenceStore>;

    // Type names and storage keys come from `registry`, which must outlive the store.
    HandleLocalUserDataServices(std::shared_ptr<ILogService> logService,
                                std::shared_ptr<platform::IPreferenceStore> preferences,
                                const engine::TypeRegistry& registry = engine::TypeRegistry::Global());

    // Sets every key's string in order, then saves the preference store once.
    engine::Task<void> SaveJsons(std::vector<Text> values) override;
    // Each key's string; empty when the key is absent.
    engine::Task<std::vector<std::string>> LoadJsons(std::vector<std::string> keys) override;

private:
    std::shared_ptr<platform::IPreferenceStore> preferences_;
};

} // namespace foundation
