/*
 * Builds the ad settings from JSON: Load fetches the packed text and hands it to FromJson, which
 * parses it and fills a new object.
 */
#include "services/ads/config/ThirdPartiesConfig.h"

#include "engine/assets/Resources.h"
#include "engine/core/Exceptions.h"
#include "engine/json/JsonRead.h"
#include "engine/types/RegisterType.h"
#include "services/ads/config/SerializableDictionary.h"

#include <string>

namespace services {

std::shared_ptr<ThirdPartiesConfig> ThirdPartiesConfig::FromJson(std::string_view text) {
    auto config = std::make_shared<ThirdPartiesConfig>();
    engine::json::Read(engine::json::Parse(text), *config);
    // Must follow Read, which fills only the key and value arrays of the dictionaries; until this
    // call moves them into pairs, a lookup would find nothing.
    NotifyAfterDeserialize(*config);
    return config;
}

std::shared_ptr<ThirdPartiesConfig> ThirdPartiesConfig::Load() {
    auto text = engine::Resources::LoadText(ResourcePath);
    if (!text) throw engine::InvalidOperationException(std::string(ResourcePath) + " not found");
    return FromJson(*text);
}

ENGINE_REGISTER_TYPE(ThirdPartiesConfig, "Vusk.Ads.") {
    module.Class<ThirdPartiesConfig>(names).Factory();
}

} // namespace services
