#pragma once

#include "datatables/conversion/ITypeConverter.h"

#include <memory>
#include <optional>
#include <string_view>

namespace datatables {

// Ranges without a converter of their own (sets, lists other than std::vector, ...) cannot come
// from one cell; the error tells the table's author how to provide one.
[[noreturn]] void ThrowEnumerableNotSupported();

template <class T>
class EnumerableConverter : public TypeConverter<T> {
public:
    static std::shared_ptr<const ITypeConverter> Instance() {
        static const auto instance = std::make_shared<const EnumerableConverter<T>>();
        return instance;
    }

    std::optional<T> Convert(std::string_view /*text*/) const override { ThrowEnumerableNotSupported(); }
};

} // namespace datatables
