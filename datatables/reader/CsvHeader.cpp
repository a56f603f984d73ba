#include "datatables/reader/CsvHeader.h"

namespace datatables {

CsvHeader::CsvHeader(const std::vector<std::string_view>& names) {
    names_.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        names_.emplace_back(names[i]);
        auto [it, added] = index_.try_emplace(names_.back(), i);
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
