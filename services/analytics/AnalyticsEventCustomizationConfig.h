#pragma once

#include "engine/types/TypeKey.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace services {

// One tracker's customisation: event classes never sent, the names sent (empty: every name) and
// raw class or member names sent under other names.
class AnalyticsEventCustomizationConfig {
public:
    std::unordered_set<engine::TypeKey> IgnoreEvents;
    std::unordered_set<std::string> IncludeEvents;
    std::unordered_map<std::string, std::string> CustomEventKeys;
};

} // namespace services
