#pragma once

#include <boost/describe/enum.hpp>

namespace services {

// Why an app-open ad is shown; its name is the placement text of the ad.
enum class AppOpenPlacement { FirstOpen = 0, ResumeApp = 1 };
BOOST_DESCRIBE_ENUM(AppOpenPlacement, FirstOpen, ResumeApp)

} // namespace services
