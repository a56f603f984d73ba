#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace datatables {

// The text split at every occurrence of the delimiter: empty pieces kept, nothing trimmed ("a,,b"
// gives three pieces, "" one empty piece). An empty delimiter gives the whole text.
std::vector<std::string_view> SplitCell(std::string_view text, std::string_view delimiter);

} // namespace datatables
