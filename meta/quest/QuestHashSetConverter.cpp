/*
 * Splits a table cell on ';' into a sorted set, so repeats collapse: "b;a;b" gives a and b.
 */
#include "meta/quest/QuestHashSetConverter.h"

#include "datatables/conversion/CellSplit.h"

namespace meta {

std::optional<std::set<std::string>> QuestHashSetConverter::Convert(std::string_view text) const {
    std::set<std::string> tags;
    for (const std::string_view part : datatables::SplitCell(text, ";")) tags.emplace(part);
    return tags;
}

} // namespace meta
