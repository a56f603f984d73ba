#pragma once

#include "engine/types/TypeKey.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace engine::di {

// A loose constructor argument, matched to constructor parameters by its runtime type (the
// parameter's name plays no part). It fits a parameter of type P when its object's dynamic type
// is P or, as far as the TypeRegistry knows, derives from or implements P; the type it was made
// with (the shared_ptr's T) fits too. A null value fits nothing.
class Parameter {
public:
    Parameter() = default;

    // Not explicit, so that `Instantiate<T>({log, bus})` reads naturally.
    template <class T>
    Parameter(std::shared_ptr<T> value) { // NOLINT(google-explicit-constructor)
        if (value == nullptr) return;
        auto object = std::const_pointer_cast<std::remove_const_t<T>>(std::move(value));
        staticType_ = TypeKey::Of<T>();
        staticValue_ = object;
        if constexpr (std::is_polymorphic_v<T>) {
            // Aim at the most-derived object so that the registry's upcasts apply to it.
            type_ = TypeKey::OfInstance(*object);
            value_ = std::shared_ptr<void>(object, dynamic_cast<void*>(object.get()));
        } else {
            type_ = staticType_;
            value_ = staticValue_;
        }
    }

    // A value already erased: `value` points at an object of exactly `type`.
    Parameter(std::shared_ptr<void> value, TypeKey type);

    bool IsNull() const noexcept { return value_ == nullptr; }
    // The object, aimed at its runtime type.
    const std::shared_ptr<void>& Value() const noexcept { return value_; }
    TypeKey Type() const noexcept { return type_; }

    // When the value fits a parameter of type `target`, sets `out` to it aimed at `target`.
    bool TryMatch(TypeKey target, std::shared_ptr<void>& out) const;

private:
    std::shared_ptr<void> value_;
    TypeKey type_;
    std::shared_ptr<void> staticValue_;
    TypeKey staticType_;
};

} // namespace engine::di
