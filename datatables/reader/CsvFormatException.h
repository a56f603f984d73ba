#pragma once

#include "engine/core/Exceptions.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace datatables {

// Text that is not a well-formed table: names the table, the line (1-based, line breaks inside
// quoted cells counted) and the column (1-based cell number in its record).
class CsvFormatException : public engine::FormatException {
public:
    CsvFormatException(std::string_view table, std::size_t line, std::size_t column, std::string_view problem);

    const std::string& Table() const noexcept { return table_; }
    std::size_t Line() const noexcept { return line_; }
    std::size_t Column() const noexcept { return column_; }

private:
    std::string table_;
    std::size_t line_;
    std::size_t column_;
};

} // namespace datatables
