#pragma once

#include <boost/describe/class.hpp>

#include <string>

namespace services {

// A named place in the game where an ad may be shown.
class AdLocation {
public:
    AdLocation() = default;
    explicit AdLocation(std::string name) : name(std::move(name)) {}

    const std::string& ToString() const { return name; }

protected:
    std::string name;

    BOOST_DESCRIBE_CLASS(AdLocation, (), (), (name), ())
};

} // namespace services
