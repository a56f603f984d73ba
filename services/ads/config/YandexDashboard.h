#pragma once

#include <boost/describe/class.hpp>

#include <string>

namespace services {

// Kept for the asset's shape; the editor's adapter choices are not.
class YandexDashboard {
public:
    static constexpr const char* YandexSdkVersion = "7.3.0";

    std::string CurrentVersion;

    BOOST_DESCRIBE_CLASS(YandexDashboard, (), (CurrentVersion), (), ())
};

} // namespace services
