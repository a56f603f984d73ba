#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace datatables {

// One pass over a table's text (RFC 4180 with the tables' additions):
// - cells separated by ","; a record ends at LF, CR or CR LF;
// - a cell may be quoted: inside, commas and line breaks belong to the cell (kept as written) and
//   "" stands for one quote;
// - a line starting with "#" where a record would start is a comment;
// - a UTF-8 byte-order mark at the start is skipped;
// - nothing is trimmed; an empty line is a record of one empty cell.
// A quote inside an unquoted cell, text after a closing quote and an unterminated quote are
// CsvFormatException: each means the cell boundaries are not what the author meant, and reading
// on would silently shift cells.
//
// Cells are views into the text, except quoted cells holding "" (unescaped into a scratch buffer
// reused from row to row). Every view of a record stays valid until the next ReadRecord; the text
// must outlive the reader.
class CsvReader {
public:
    explicit CsvReader(std::string_view text, std::string table = "csv");

    // Reads the next record; false at the end of the text.
    bool ReadRecord();

    std::size_t CellCount() const noexcept { return cells_.size(); }
    // The cell at index, empty text beyond the record's end (short rows).
    std::string_view Cell(std::size_t index) const noexcept {
        return index < cells_.size() ? cells_[index] : std::string_view();
    }
    const std::vector<std::string_view>& Cells() const noexcept { return cells_; }
    // The line the current record starts on (1-based).
    std::size_t Line() const noexcept { return recordLine_; }
    const std::string& Table() const noexcept { return table_; }

private:
    struct Span {
        std::size_t offset;
        std::size_t length;
        bool scratch;
    };

    void SkipLineBreak();
    [[noreturn]] void Fail(std::size_t line, std::string_view problem) const;

    std::string_view text_;
    std::string table_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
    std::size_t recordLine_ = 0;
    std::vector<Span> spans_;
    std::vector<std::string_view> cells_;
    std::string scratch_;
};

} // namespace datatables
