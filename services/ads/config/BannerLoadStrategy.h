#pragma once

#include <boost/describe/enum.hpp>

namespace services {

// When the first banner is requested: as the loading screen starts, after the scene switch, or
// never by the loading screen.
enum class BannerLoadStrategy { Instantiate = 0, AfterLoading = 1, Manually = 2 };
BOOST_DESCRIBE_ENUM(BannerLoadStrategy, Instantiate, AfterLoading, Manually)

} // namespace services
