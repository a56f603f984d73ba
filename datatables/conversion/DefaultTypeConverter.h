#pragma once

#include "datatables/conversion/ConversionFailure.h"
#include "datatables/conversion/ITypeConverter.h"
#include "engine/json/JsonRead.h"
#include "engine/types/Describe.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace datatables {

// Types the engine's JSON reader can fill.
template <class T>
struct IsJsonReadable
    : std::bool_constant<std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> ||
                         engine::IsDescribedClass<T>> {};
template <class T, class A>
struct IsJsonReadable<std::vector<T, A>> : IsJsonReadable<T> {};

// The JSON fallback: the cell is JSON of the member's declared type. Type names inside the JSON are
// never honoured, so a cell cannot choose what gets built. Empty text (or null) is "no value" for
// class types and an error for numbers, booleans, characters and enums.
template <class T>
class DefaultTypeConverter : public TypeConverter<T> {
public:
    static std::shared_ptr<const ITypeConverter> Instance() {
        static const auto instance = std::make_shared<const DefaultTypeConverter<T>>();
        return instance;
    }

    std::optional<T> Convert(std::string_view text) const override { return Parse(text); }

    // What the other converters fall back to when their own form does not match.
    static std::optional<T> Parse(std::string_view text) {
        constexpr bool scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;
        if constexpr (!IsJsonReadable<T>::value) {
            if (text.empty() && !scalar) return std::nullopt;
            ThrowConversionFailed(text, engine::TypeKey::Of<T>());
        } else {
            if (text.empty()) {
                if constexpr (scalar) ThrowConversionFailed(text, engine::TypeKey::Of<T>());
                else return std::nullopt;
            }
            try {
                const boost::json::value json = engine::json::Parse(text);
                if (json.is_null()) {
                    if constexpr (scalar) ThrowConversionFailed(text, engine::TypeKey::Of<T>());
                    else return std::nullopt;
                }
                return engine::json::Read<T>(json);
            } catch (const std::exception&) {
                ThrowConversionFailed(text, engine::TypeKey::Of<T>());
            }
        }
    }
};

} // namespace datatables
