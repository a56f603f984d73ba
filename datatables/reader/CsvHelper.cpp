/*
 * Finds cells by column name through the row's header. GetFieldIndex throws when the name is
 * missing or ambiguous; the GetField here builds on it but logs the error and returns empty text.
 */
#include "datatables/reader/CsvHelper.h"

#include "engine/log/Log.h"

namespace datatables::CsvHelper {

std::size_t GetFieldIndex(const CsvRow& row, std::string_view name) {
    std::size_t index = 0;
    switch (row.Header().Find(name, index)) {
        case CsvHeader::Lookup::Found:
            return index;
        case CsvHeader::Lookup::Ambiguous:
            throw engine::InvalidOperationException("Field with name '" + std::string(name) +
                                                    "' occurs more than once in the header.");
        case CsvHeader::Lookup::Missing:
            break;
    }
    throw engine::KeyNotFoundException("Field with name '" + std::string(name) + "' does not exist.");
}

std::string_view GetField(const CsvRow& row, std::string_view name) {
    try {
        // A row too short to reach the column gives empty text without a log entry.
        return row.Cell(GetFieldIndex(row, name));
    } catch (const std::exception& e) {
        engine::Log::Error("GetField - " + std::string(name) + ":" + e.what());
        return {};
    }
}

} // namespace datatables::CsvHelper
