/*
 * Translates between presenter classes and their registered names through the global type
 * registry, so callers need no presenter header.
 */
#include "template/utilities/PresenterTypes.h"

#include "engine/types/TypeInfo.h"
#include "engine/types/TypeRegistry.h"

#include <vector>

namespace game_template::PresenterTypes {

std::optional<engine::TypeKey> Find(std::string_view name) {
    const std::vector<const engine::TypeInfo*> types = engine::TypeRegistry::Global().FindByName(name);
    // When several classes share the name, the first one the registry lists is taken.
    if (types.empty()) return std::nullopt;
    return types.front()->Key();
}

std::string NameOf(const screens::IScreenPresenter& presenter) { return engine::TypeKey::OfInstance(presenter).Name(); }

bool IsA(const screens::IScreenPresenter& presenter, std::string_view name) {
    const std::optional<engine::TypeKey> type = Find(name);
    // An unknown name gives false, not an error.
    return type && engine::TypeRegistry::Global().IsAssignableTo(engine::TypeKey::OfInstance(presenter), *type);
}

} // namespace game_template::PresenterTypes
