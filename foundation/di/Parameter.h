#pragma once

#include "engine/di/Parameter.h"

#include <cstddef>
#include <memory>

namespace foundation {

// A loose constructor argument for IDependencyContainer::Instantiate: it supplies every
// constructor parameter whose type accepts its value's runtime type (the parameter's name plays no
// part); a null value supplies nothing, so that parameter is resolved from the container. The
// matching is the container's own.
class Parameter : public engine::di::Parameter {
public:
    Parameter() = default;
    Parameter(std::nullptr_t) {} // NOLINT(google-explicit-constructor)

    // Not explicit, so that `container.Instantiate<T>({log, bus})` reads naturally.
    template <class T>
    Parameter(std::shared_ptr<T> value) // NOLINT(google-explicit-constructor)
        : engine::di::Parameter(std::move(value)) {}

    Parameter(std::shared_ptr<void> value, engine::TypeKey type) : engine::di::Parameter(std::move(value), type) {}
};

} // namespace foundation
