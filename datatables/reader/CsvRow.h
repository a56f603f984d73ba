#pragma once

#include "datatables/reader/CsvHeader.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace datatables {

// One data row as the record readers see it: its cells, the table's header and where it stands.
// A view: valid while the reader that produced it stays on that record.
class CsvRow {
public:
    CsvRow(const CsvHeader& header, const std::vector<std::string_view>& cells, std::string_view table,
           std::size_t line)
        : header_(&header), cells_(&cells), table_(table), line_(line) {}

    const CsvHeader& Header() const noexcept { return *header_; }
    // The cell at index; empty text for a cell the row is too short to have.
    std::string_view Cell(std::size_t index) const noexcept {
        return index < cells_->size() ? (*cells_)[index] : std::string_view();
    }
    std::size_t CellCount() const noexcept { return cells_->size(); }
    std::string_view Table() const noexcept { return table_; }
    std::size_t Line() const noexcept { return line_; }

private:
    const CsvHeader* header_;
    const std::vector<std::string_view>* cells_;
    std::string_view table_;
    std::size_t line_;
};

} // namespace datatables
