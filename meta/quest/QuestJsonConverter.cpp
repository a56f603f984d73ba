/*
 * Reads table cells that name a class and carry its fields as JSON. BuildKindMap prepares the
 * lookup from kind name to class once per target interface, and ReadTypedCell uses it for each
 * cell.
 */
#include "meta/quest/QuestJsonConverter.h"

#include "engine/core/Exceptions.h"
#include "engine/json/JsonRead.h"

namespace meta::quest_cells {

engine::Dictionary<std::string, Kind> BuildKindMap(const engine::TypeRegistry& registry, engine::TypeKey target,
                                                   std::string_view suffix) {
    engine::Dictionary<std::string, Kind> kinds;
    for (const engine::TypeInfo* type : registry.ConcreteTypesAssignableTo(target)) {
        std::string key = type->Name();
        // With the suffix "Condition", a class named LevelCondition is filed under "Level". The
        // length test comes first because the unsigned subtraction would wrap for a shorter name.
        if (key.size() >= suffix.size() && std::string_view(key).substr(key.size() - suffix.size()) == suffix) {
            key.resize(key.size() - suffix.size());
        }
        if (kinds.ContainsKey(key)) {
            throw engine::InvalidOperationException("Two kinds are named " + key + ": " + kinds.At(key).type.Name() +
                                                    " and " + type->FullName() + ".");
        }
        // The factory may be null; that is reported only when a cell uses the kind.
        kinds.Add(key, Kind{type->GetOwnAttribute<engine::json::JsonFactory>(), type->Key()});
    }
    return kinds;
}

std::shared_ptr<void> ReadTypedCell(const engine::Dictionary<std::string, Kind>& kinds, const engine::TypeRegistry& registry,
                                    engine::TypeKey target, std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        throw engine::ArgumentOutOfRangeException("length", "-1", "Index and length must refer to a location within the string.");
    }
    const std::string kind(text.substr(0, colon));
    const Kind* found = kinds.Find(kind);
    if (found == nullptr) {
        // The cell comes from a download: its text is cut short in the message.
        constexpr std::size_t shown = 64;
        throw engine::KeyNotFoundException("The given key '" + kind.substr(0, shown) + (kind.size() > shown ? "..." : "") +
                                           "' was not present in the dictionary.");
    }
    if (found->factory == nullptr) throw engine::NotSupportedException("The kind " + kind + " cannot be read from a cell.");
    // Only the first ':' separates, so those inside the JSON survive: Level:{"Value":3} gives the
    // kind Level and the text {"Value":3}.
    const boost::json::value json = engine::json::Parse(text.substr(colon + 1));
    // The pointer is untyped, so it must be moved from the concrete class to the target here; the
    // caller's static cast to T depends on it.
    return registry.Upcast(found->factory->Create(json, "$"), found->type, target);
}

} // namespace meta::quest_cells
