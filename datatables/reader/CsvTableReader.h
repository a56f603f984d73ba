#pragma once

#include "datatables/reader/CsvHeader.h"
#include "datatables/reader/CsvReader.h"
#include "datatables/reader/CsvRow.h"

#include <string>
#include <string_view>

namespace datatables {

// The shared table options: "," separated, the first record (empty lines before it skipped) is
// the header, every later record a data row.
class CsvTableReader {
public:
    CsvTableReader(std::string_view text, std::string table);

    const CsvHeader& Header() const noexcept { return header_; }
    // Moves to the next data row; false at the end.
    bool Next() { return reader_.ReadRecord(); }
    CsvRow Row() const { return CsvRow(header_, reader_.Cells(), reader_.Table(), reader_.Line()); }

private:
    CsvReader reader_;
    CsvHeader header_;
};

} // namespace datatables
