/*
 * Builds the feature settings from JSON. Load fetches the packed text and hands it to FromJson,
 * which reads over a default-built object and returns it as a new shared instance on each call.
 */
#include "template/config/GameFeaturesSetting.h"

#include "engine/assets/Resources.h"
#include "engine/core/Exceptions.h"
#include "engine/json/JsonRead.h"
#include "engine/types/RegisterType.h"

namespace game_template {

std::shared_ptr<GameFeaturesSetting> GameFeaturesSetting::FromJson(std::string_view text) {
    auto setting = std::make_shared<GameFeaturesSetting>();
    engine::json::Read(engine::json::Parse(text), *setting);
    return setting;
}

std::shared_ptr<GameFeaturesSetting> GameFeaturesSetting::Load() {
    auto text = engine::Resources::LoadText(ResourcePath);
    // Throwing keeps an absent asset from passing for one that leaves its features at their
    // defaults.
    if (!text) throw engine::InvalidOperationException(std::string(ResourcePath) + " not found");
    return FromJson(*text);
}

ENGINE_REGISTER_TYPE(GameFeaturesSetting, "Qentro.") {
    module.Class<GameFeaturesSetting>(names).Factory();
}

} // namespace game_template
