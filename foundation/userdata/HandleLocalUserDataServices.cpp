/*
 * Keeps player data in the preference store, one string under each key. Saving sets all the
 * strings first and flushes once at the end; loading looks the keys up one by one. Neither
 * coroutine awaits anything, so no other work is interleaved between the first SetString and Save.
 */
#include "foundation/userdata/HandleLocalUserDataServices.h"

#include "engine/types/RegisterType.h"
#include "foundation/extensions/TupleExtensions.h"

namespace foundation {

HandleLocalUserDataServices::HandleLocalUserDataServices(std::shared_ptr<ILogService> logService,
                                                         std::shared_ptr<platform::IPreferenceStore> preferences,
                                                         const engine::TypeRegistry& registry)
    : BaseHandleUserDataServices(std::move(logService), registry), preferences_(std::move(preferences)) {}

engine::Task<void> HandleLocalUserDataServices::SaveJsons(std::vector<Text> values) {
    TupleExtensions::ForEach(values, [this](const std::string& key, const std::string& text) {
        preferences_->SetString(key, text);
    });
    preferences_->Save();
    co_return;
}

engine::Task<std::vector<std::string>> HandleLocalUserDataServices::LoadJsons(std::vector<std::string> keys) {
    std::vector<std::string> texts;
    texts.reserve(keys.size());
    // The "" default keeps one text per key at the same index, so an absent key looks the same as
    // a stored empty string.
    for (const std::string& key : keys) texts.push_back(preferences_->GetString(key, ""));
    co_return texts;
}

ENGINE_REGISTER_TYPE(HandleLocalUserDataServices, "Corvale.") {
    module.Class<HandleLocalUserDataServices>(names).Base<BaseHandleUserDataServices>();
}

} // namespace foundation
