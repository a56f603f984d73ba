#pragma once

#include <string>

namespace services {

// App-open ads.
class IAOAAdService {
public:
    virtual ~IAOAAdService() = default;

    // An app-open ad is loaded, still usable and not on screen.
    virtual bool IsAOAReady() = 0;
    // Shows it, keeping the placement for the signals it fires, and starts loading the next one.
    virtual void ShowAOAAds(const std::string& placement) = 0;
};

} // namespace services
