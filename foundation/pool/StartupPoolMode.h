#pragma once

#include <boost/describe/enum.hpp>

namespace foundation {

// When a StartupPool creates its pools: when the component is created (Awake), at its first frame
// (Start), or only when CreateStartupPools is called.
enum class StartupPoolMode { Awake = 0, Start = 1, CallManually = 2 };
BOOST_DESCRIBE_ENUM(StartupPoolMode, Awake, Start, CallManually)

} // namespace foundation
