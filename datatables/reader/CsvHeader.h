#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace datatables {

// The column names of a table, looked up by exact, case-sensitive name. A name written twice
// cannot be looked up: asking for it is ambiguous.
class CsvHeader {
public:
    enum class Lookup { Found, Missing, Ambiguous };

    CsvHeader() = default;
    explicit CsvHeader(const std::vector<std::string_view>& names);

    const std::vector<std::string>& Names() const noexcept { return names_; }
    // Different for every header made in this process (0: the empty default), so readers can
    // cache column indices per header.
    std::uint64_t Serial() const noexcept { return serial_; }
    std::size_t Count() const noexcept { return names_.size(); }
    Lookup Find(std::string_view name, std::size_t& index) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>()(text); }
    };

    static constexpr std::size_t Duplicate = static_cast<std::size_t>(-1);

    std::uint64_t serial_ = 0;
    std::vector<std::string> names_;
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index_;
};

} // namespace datatables
