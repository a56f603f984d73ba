#pragma once

#include <string>
#include <string_view>

namespace services {

class Util {
public:
    // The id without surrounding white space; "" for none.
    static std::string AutoTrimId(std::string_view id);
};

} // namespace services
