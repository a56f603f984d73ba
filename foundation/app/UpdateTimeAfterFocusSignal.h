#pragma once

#include <boost/describe/class.hpp>

namespace foundation {

// The application came back: seconds, with fraction, between the last pause and this resume.
struct UpdateTimeAfterFocusSignal {
    double MinimizeTime = 0.0;
    BOOST_DESCRIBE_CLASS(UpdateTimeAfterFocusSignal, (), (MinimizeTime), (), ())
};

} // namespace foundation
