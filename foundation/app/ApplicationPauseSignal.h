#pragma once

#include <boost/describe/class.hpp>

namespace foundation {

// The application went to the background (true) or came back (false).
struct ApplicationPauseSignal {
    bool PauseStatus = false;
    BOOST_DESCRIBE_CLASS(ApplicationPauseSignal, (), (PauseStatus), (), ())
};

} // namespace foundation
