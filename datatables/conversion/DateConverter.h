#pragma once

#include "datatables/conversion/ITypeConverter.h"
#include "engine/time/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace datatables {

// engine::DateTime in one exact pattern. Format "o" (the only one the registry uses) is
// "yyyy-MM-ddTHH:mm:ss.fffffff" then nothing (an Unspecified date), "Z" or "+hh:mm"/"-hh:mm" (both
// adjusted to a Utc date). Empty text, a text not in the pattern, or a date before
// 1753-01-01 00:00:00 or after 9999-12-31 23:59:59.997 gives no value.
class DateConverter : public TypeConverter<engine::DateTime> {
public:
    explicit DateConverter(std::string format) : format(std::move(format)) {}

    std::optional<engine::DateTime> Convert(std::string_view text) const override;

    const std::string format;
};

} // namespace datatables
