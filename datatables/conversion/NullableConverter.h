/*
 * Wraps another type's converter so that an empty cell is answered here and never reaches it, even
 * when that converter would reject empty text.
 */
#pragma once

#include "datatables/conversion/ITypeConverter.h"

#include <memory>
#include <optional>
#include <string_view>

namespace datatables {

// std::optional<T>: an empty cell is no value; anything else is T's conversion.
template <class T>
class NullableConverter : public TypeConverter<std::optional<T>> {
public:
    explicit NullableConverter(std::shared_ptr<const ITypeConverter> underlying) : underlying_(std::move(underlying)) {
        if (!underlying_) throw engine::ArgumentNullException("underlying");
    }

    std::optional<std::optional<T>> Convert(std::string_view text) const override {
        if (text.empty()) return std::nullopt;
        // The outer optional is engaged even if the underlying converter gives no value; the
        // result is then a present but empty std::optional<T>.
        return std::optional<std::optional<T>>(ConvertWith<T>(*underlying_, text));
    }

private:
    std::shared_ptr<const ITypeConverter> underlying_;
};

} // namespace datatables
