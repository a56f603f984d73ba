/*
 * Builds a new AdjustEventTokens on each call: Load fetches the JSON text stored under
 * ResourcePath and passes it to FromJson, which parses it into the object's members.
 */
#include "game/config/AdjustEventTokens.h"

#include "engine/json/JsonRead.h"
#include "foundation/di/ContainerExtensions.h"

namespace game {

std::shared_ptr<AdjustEventTokens> AdjustEventTokens::FromJson(std::string_view text) {
    auto tokens = std::make_shared<AdjustEventTokens>();
    engine::json::Read(engine::json::Parse(text), *tokens);
    return tokens;
}

std::shared_ptr<AdjustEventTokens> AdjustEventTokens::Load() {
    return FromJson(foundation::ContainerExtensions::LoadResourceText(ResourcePath));
}

} // namespace game
