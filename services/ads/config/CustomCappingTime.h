#pragma once

#include <boost/describe/class.hpp>

namespace services {

// A placement's own interstitial interval, in seconds, per platform.
class CustomCappingTime {
public:
    int IosCapping = 0;
    int AndroidCapping = 0;

    int GetCappingTime() const { return AndroidCapping; }

    BOOST_DESCRIBE_CLASS(CustomCappingTime, (), (IosCapping, AndroidCapping), (), ())
};

} // namespace services
