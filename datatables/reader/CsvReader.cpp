/*
 * Splits table text into records, one per ReadRecord call, in two steps: the scan notes each cell
 * as an offset and length into the text or the scratch buffer, and once the record is complete
 * these spans become the views callers read. pos_ and line_ carry over between calls, while spans,
 * views and scratch text are rebuilt each time. Malformed input leaves through Fail, which throws.
 */
#include "datatables/reader/CsvReader.h"

#include "datatables/reader/CsvFormatException.h"

#include <cstring>

namespace datatables {

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

} // namespace

CsvReader::CsvReader(std::string_view text, std::string table) : text_(text), table_(std::move(table)) {
    // Moves only pos_, so span offsets still count from the start of the full text.
    if (text_.substr(0, Bom.size()) == Bom) pos_ = Bom.size();
}

void CsvReader::SkipLineBreak() {
    // At a CR or LF: CR LF is one break.
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
    ++line_;
}

void CsvReader::Fail(std::size_t line, std::string_view problem) const {
    throw CsvFormatException(table_, line, spans_.size() + 1, problem);
}

bool CsvReader::ReadRecord() {
    spans_.clear();
    cells_.clear();
    scratch_.clear();
    const char* const data = text_.data();
    const std::size_t size = text_.size();

    // Comments are whole lines where a record would start.
    while (pos_ < size && data[pos_] == '#') {
        while (pos_ < size && data[pos_] != '\n' && data[pos_] != '\r') ++pos_;
        if (pos_ < size) SkipLineBreak();
    }
    // A text that ends in a comment also stops here, with no cells left from the previous record.
    if (pos_ >= size) return false;
    recordLine_ = line_;

    for (;;) {
        if (pos_ < size && data[pos_] == '"') {
            const std::size_t openLine = line_;
            std::size_t start = ++pos_;
            bool unescaped = false;
            for (;;) {
                const void* found = std::memchr(data + pos_, '"', size - pos_);
                if (found == nullptr) {
                    // Count the breaks so later messages stay right; the error names the opening line.
                    Fail(openLine, "a quoted cell is not closed");
                }
                const std::size_t quote = static_cast<const char*>(found) - data;
                // Breaks inside the quotes advance line_ too; CR LF counts once, at its LF.
                for (std::size_t i = pos_; i < quote; ++i) {
                    if (data[i] == '\n' || (data[i] == '\r' && !(i + 1 < quote && data[i + 1] == '\n'))) ++line_;
                }
                if (quote + 1 < size && data[quote + 1] == '"') {
                    // A doubled quote: from here on the cell lives in the scratch buffer.
                    if (!unescaped) {
                        unescaped = true;
                        spans_.push_back({scratch_.size(), 0, true});
                    }
                    // Keeps one quote of the pair: "a""b" appends a" here and b at the closing
                    // quote, so the span's length becomes 3.
                    scratch_.append(data + start, quote + 1 - start);
                    pos_ = start = quote + 2;
                    continue;
                }
                if (unescaped) {
                    scratch_.append(data + start, quote - start);
                    spans_.back().length = scratch_.size() - spans_.back().offset;
                } else {
                    spans_.push_back({start, quote - start, false});
                }
                pos_ = quote + 1;
                break;
            }
            if (pos_ < size && data[pos_] != ',' && data[pos_] != '\n' && data[pos_] != '\r') {
                // Takes the finished span back out, so that Fail, which reports spans_.size() + 1,
                // names this cell and not the next.
                spans_.pop_back();
                Fail(line_, "text after a closing quote");
            }
        } else {
            const std::size_t start = pos_;
            while (pos_ < size) {
                const char c = data[pos_];
                if (c == ',' || c == '\n' || c == '\r') break;
                if (c == '"') Fail(line_, "a quote inside an unquoted cell");
                ++pos_;
            }
            // After a comma that ends the text nothing is left to scan, so "a," gives two cells,
            // the second empty.
            spans_.push_back({start, pos_ - start, false});
        }
        if (pos_ >= size) break;
        if (data[pos_] == ',') {
            ++pos_;
            continue;
        }
        SkipLineBreak();
        break;
    }

    // Views are made only now, because appending to scratch_ for a later cell may move its buffer.
    cells_.reserve(spans_.size());
    for (const Span& span : spans_) {
        cells_.emplace_back(span.scratch ? std::string_view(scratch_).substr(span.offset, span.length)
                                         : text_.substr(span.offset, span.length));
    }
    return true;
}

} // namespace datatables
