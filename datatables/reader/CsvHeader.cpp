/*
 * Keeps the names in column order beside a map from name to column, in which a repeated name holds
 * Duplicate instead of an index.
 */
#include "datatables/reader/CsvHeader.h"

#include <atomic>

namespace datatables {

namespace {

// Identity only: nothing observable depends on the values.
std::atomic<std::uint64_t> nextSerial{1};

} // namespace

CsvHeader::CsvHeader(const std::vector<std::string_view>& names)
    : serial_(nextSerial.fetch_add(1, std::memory_order_relaxed)) {
    names_.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        names_.emplace_back(names[i]);
        auto [it, added] = index_.try_emplace(names_.back(), i);
        // For a,b,a the first a maps to 0, then the second turns that entry into Duplicate;
        // further copies leave it so.
        if (!added) it->second = Duplicate;
    }
}

CsvHeader::Lookup CsvHeader::Find(std::string_view name, std::size_t& index) const {
    const auto it = index_.find(name);
    if (it == index_.end()) return Lookup::Missing;
    if (it->second == Duplicate) return Lookup::Ambiguous;
    index = it->second;
    return Lookup::Found;
}

} // namespace datatables
