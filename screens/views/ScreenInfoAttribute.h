#pragma once

#include <string>
#include <utility>

namespace screens {

// On a presenter class (a type-registry attribute): the asset key of its view template, or, for
// a view placed in the scene by hand, the path of the view object below the show root.
struct ScreenInfoAttribute {
    explicit ScreenInfoAttribute(std::string addressableScreenPath)
        : AddressableScreenPath(std::move(addressableScreenPath)) {}
    virtual ~ScreenInfoAttribute() = default;

    std::string AddressableScreenPath;
};

} // namespace screens
