#pragma once

#include "datatables/conversion/ITypeConverter.h"
#include "engine/collections/Dictionary.h"
#include "engine/json/JsonFactory.h"
#include "engine/types/TypeRegistry.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace meta {

namespace quest_cells {

// A kind's JSON reader: the registered factory and the class it makes.
struct Kind {
    const engine::json::JsonFactory* factory = nullptr;
    engine::TypeKey type;
};

// Kind name -> class, for every concrete registered implementer of `target`, in registry order:
// the short name less `suffix` when it ends with it. Two classes of one kind are an
// InvalidOperationException.
engine::Dictionary<std::string, Kind> BuildKindMap(const engine::TypeRegistry& registry, engine::TypeKey target,
                                                   std::string_view suffix);

// "Kind:JSON" split at the first ':' and the JSON read as that kind's class, aimed at `target`.
// No ':' is an ArgumentOutOfRangeException, an unknown kind a KeyNotFoundException, bad JSON a
// FormatException.
std::shared_ptr<void> ReadTypedCell(const engine::Dictionary<std::string, Kind>& kinds, const engine::TypeRegistry& registry,
                                    engine::TypeKey target, std::string_view text);

} // namespace quest_cells

// A typed cell of T (ICondition, IReward, IRedirectTarget): a kind name, ':', the JSON of that
// kind's fields. The kind is the short class name less T's name without its leading "I".
template <class T>
class QuestJsonConverter : public datatables::TypeConverter<std::shared_ptr<T>> {
public:
    explicit QuestJsonConverter(std::string_view interfaceName,
                                const engine::TypeRegistry& registry = engine::TypeRegistry::Global())
        : registry(&registry),
          kinds(quest_cells::BuildKindMap(registry, engine::TypeKey::Of<T>(), interfaceName.substr(1))) {}

    std::optional<std::shared_ptr<T>> Convert(std::string_view text) const override {
        return std::static_pointer_cast<T>(quest_cells::ReadTypedCell(kinds, *registry, engine::TypeKey::Of<T>(), text));
    }

    const engine::Dictionary<std::string, quest_cells::Kind>& Kinds() const { return kinds; }

private:
    const engine::TypeRegistry* registry;
    engine::Dictionary<std::string, quest_cells::Kind> kinds;
};

} // namespace meta
