#pragma once

namespace services {

// The native ads a NativeAdsView would show; nothing implements it.
class INativeAdsService {
public:
    virtual ~INativeAdsService() = default;
};

} // namespace services
