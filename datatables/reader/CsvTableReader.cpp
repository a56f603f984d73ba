/*
 * Reads up to the header on construction, so the first Next reaches the first data row; a text
 * without one leaves the default header, with no columns.
 */
#include "datatables/reader/CsvTableReader.h"

namespace datatables {

CsvTableReader::CsvTableReader(std::string_view text, std::string table) : reader_(text, std::move(table)) {
    while (reader_.ReadRecord()) {
        if (reader_.CellCount() == 1 && reader_.Cell(0).empty()) continue;
        header_ = CsvHeader(reader_.Cells());
        break;
    }
}

} // namespace datatables
