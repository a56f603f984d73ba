#pragma once

#include <string>

namespace services {

class AdId;
class AdPlacement;
class Dictionary_AdPlacement_AdId;

// Turns a placement name into a configured ad unit id.
class AdPlacementHelper {
public:
    // An empty place takes defaultId; any other place its entry in customIds (never the default).
    // True when an id was found; otherwise id is "". Either argument may be null.
    static bool TryGetPlacementId(const std::string& place, const AdId* defaultId,
                                  const Dictionary_AdPlacement_AdId* customIds, std::string& id);
    // The placement's non-empty id in dict, else "".
    static std::string FindIdForPlacement(const Dictionary_AdPlacement_AdId* dict, const AdPlacement& placement);
};

} // namespace services
