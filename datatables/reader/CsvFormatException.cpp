#include "datatables/reader/CsvFormatException.h"

#include <fmt/format.h>

namespace datatables {

CsvFormatException::CsvFormatException(std::string_view table, std::size_t line, std::size_t column,
                                       std::string_view problem)
    : engine::FormatException(fmt::format("{}: line {}, column {}: {}", table, line, column, problem)),
      table_(table), line_(line), column_(column) {}

} // namespace datatables
