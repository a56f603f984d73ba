/*
 * Resolves a placement name to an ad unit id: the name becomes an interned placement, which
 * selects either the default id or a lookup in the custom ids.
 */
#include "services/ads/AdPlacementHelper.h"

#include "services/ads/AdId.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/config/Dictionary_AdPlacement_AdId.h"

namespace services {

bool AdPlacementHelper::TryGetPlacementId(const std::string& place, const AdId* defaultId,
                                          const Dictionary_AdPlacement_AdId* customIds, std::string& id) {
    // Interns a name not seen before, so a lookup that finds no id still leaves a placement in the
    // table.
    const AdPlacement& placement = AdPlacement::PlacementWithName(place);
    if (placement == AdPlacement::Default()) {
        id = defaultId != nullptr ? defaultId->Id() : std::string();
    } else {
        id = FindIdForPlacement(customIds, placement);
    }
    // A configured but empty id counts as not found.
    return !id.empty();
}

std::string AdPlacementHelper::FindIdForPlacement(const Dictionary_AdPlacement_AdId* dict,
                                                  const AdPlacement& placement) {
    if (dict == nullptr) return {};
    const AdId* found = dict->Find(placement);
    return found != nullptr ? found->Id() : std::string();
}

} // namespace services
