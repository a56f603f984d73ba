#pragma once

#include "engine/core/Exceptions.h"
#include "engine/types/TypeKey.h"

#include <any>
#include <optional>
#include <string>
#include <string_view>

namespace datatables {

// Turns a cell's text into a value of a record member's type. The value travels in a std::any
// holding exactly the member's type; an empty any is "no value", which leaves the member at its
// default (T{}). Converters are immutable after construction and shared between reading threads.
class ITypeConverter {
public:
    virtual ~ITypeConverter() = default;

    // `type` is the member's type; converters built for one type may ignore it.
    virtual std::any ConvertFromString(std::string_view text, engine::TypeKey type) const = 0;
};

// A converter for one C++ type. Convert is the typed form; ConvertFromString wraps its result.
template <class T>
class TypeConverter : public ITypeConverter {
public:
    using ValueType = T;

    // The value, or std::nullopt for "no value"; a text that cannot be converted throws.
    virtual std::optional<T> Convert(std::string_view text) const = 0;

    std::any ConvertFromString(std::string_view text, engine::TypeKey /*type*/) const final {
        std::optional<T> value = Convert(text);
        if (!value) return {};
        return std::any(std::move(*value));
    }
};

// Converts through any converter into T: typed converters directly, others through their std::any,
// which must hold a T (a converter registered for the wrong type is an InvalidOperationException).
template <class T>
std::optional<T> ConvertWith(const ITypeConverter& converter, std::string_view text) {
    if (const auto* typed = dynamic_cast<const TypeConverter<T>*>(&converter)) {
        return typed->Convert(text);
    }
    std::any value = converter.ConvertFromString(text, engine::TypeKey::Of<T>());
    if (!value.has_value()) return std::nullopt;
    if (T* result = std::any_cast<T>(&value)) return std::move(*result);
    throw engine::InvalidOperationException("The converter for " + engine::TypeKey::Of<T>().Name() +
                                            " returned a value of another type.");
}

} // namespace datatables
