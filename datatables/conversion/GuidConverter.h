#pragma once

#include "datatables/conversion/ITypeConverter.h"
#include "engine/text/Guid.h"

#include <optional>
#include <string_view>

namespace datatables {

// engine::Guid in its standard text forms; anything else is an error.
class GuidConverter : public TypeConverter<engine::Guid> {
public:
    std::optional<engine::Guid> Convert(std::string_view text) const override;
};

} // namespace datatables
