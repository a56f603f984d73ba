#pragma once

namespace services {

// Marks a class that turns paid impressions into revenue reports; the ad installer registers every
// class the type registry finds implementing it.
class IAdRevenueTracker {
public:
    virtual ~IAdRevenueTracker() = default;
};

} // namespace services
