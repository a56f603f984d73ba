/*
 * Cuts text into pieces that are views into the caller's characters, so that text must outlive
 * them.
 */
#include "datatables/conversion/CellSplit.h"

namespace datatables {

std::vector<std::string_view> SplitCell(std::string_view text, std::string_view delimiter) {
    std::vector<std::string_view> pieces;
    if (delimiter.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(delimiter, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        // Continues after the whole delimiter, so matches never overlap: "aaa" split at "aa" gives
        // "" and "a".
        start = at + delimiter.size();
    }
}

} // namespace datatables
