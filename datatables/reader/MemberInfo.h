#pragma once

#include "engine/types/TypeKey.h"

#include <any>
#include <functional>
#include <string>
#include <string_view>

namespace datatables {

// One public member of a record type, as the table readers see it.
template <class TRecord>
struct MemberInfo {
    std::string MemberName;
    engine::TypeKey MemberType;
    // Listed in the record's NestedBlueprint names (the member's own attribute; inherited lists
    // do not count for the base's members).
    bool IsNestedBlueprint = false;
    std::function<std::any(const TRecord&)> GetValue;
    std::function<void(TRecord&, std::any)> SetValue;
    // Converts a cell to the member's type and sets it; throws when the cell does not convert or
    // the type has no cell conversion.
    std::function<void(TRecord&, std::string_view)> SetFromCell;
};

} // namespace datatables
