#pragma once

namespace decor {

// The coins the not-enough-money popup offers for a rewarded ad.
struct NOMScreenModel {
    int AddValue = 0;
};

} // namespace decor
