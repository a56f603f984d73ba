#pragma once

#include "datatables/conversion/ITypeConverter.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace meta {

// A set of texts: the cell split on ';', the parts as they are (an empty cell is {""}).
class QuestHashSetConverter : public datatables::TypeConverter<std::set<std::string>> {
public:
    std::optional<std::set<std::string>> Convert(std::string_view text) const override;
};

} // namespace meta
