#pragma once

#include <string_view>

namespace meta {

// The tutorial conditions' comparisons.
class QentroFTUEHelper {
public:
    // left against right by "Equal", "NotEqual", "Higher", "Lower", "HighEqual" or "LowEqual";
    // any other word is an ArgumentOutOfRangeException naming "condition".
    bool CompareIntWithCondition(int left, int right, std::string_view condition) const;
};

} // namespace meta
