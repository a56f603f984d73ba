#pragma once

#include "services/ads/AdScreenPosition.h"

#include <string>

namespace services {

// MRECs placed on screen; a placement names an entry of the network's MREC id map.
class IMRECAdService {
public:
    virtual ~IMRECAdService() = default;

    virtual void ShowMREC(const std::string& placement, AdScreenPosition position, AdScreenPosition offset) = 0;
    virtual bool IsMRECReady(const std::string& placement, AdScreenPosition position, AdScreenPosition offset) = 0;
    virtual void HideMREC(const std::string& placement) = 0;
    virtual void DestroyMREC(const std::string& placement) = 0;
    virtual void HideAllMREC() = 0;
};

} // namespace services
