/*
 * Reads a two-part cell by splitting it once and passing each piece to the converter held for that
 * position. The pair is put together only after both conversions succeed, and an exception from
 * either one passes straight to the caller. The converters are fixed at construction, where a null
 * one is refused so that Convert can dereference them unchecked.
 */
#pragma once

#include "datatables/conversion/CellSplit.h"
#include "datatables/conversion/ConversionFailure.h"
#include "datatables/conversion/ConverterTraits.h"
#include "datatables/conversion/ITypeConverter.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace datatables {

// std::pair<A, B> or std::tuple<A, B>: an empty cell is no value; otherwise the first two pieces
// split at the delimiter (further pieces ignored); one piece is an error.
template <class Pair>
class PairGenericConverter : public TypeConverter<Pair> {
public:
    using First = typename IsPair<Pair>::First;
    using Second = typename IsPair<Pair>::Second;

    PairGenericConverter(std::string delimiter, std::shared_ptr<const ITypeConverter> first,
                         std::shared_ptr<const ITypeConverter> second)
        : delimiter(std::move(delimiter)), first_(std::move(first)), second_(std::move(second)) {
        if (!first_) throw engine::ArgumentNullException("first");
        if (!second_) throw engine::ArgumentNullException("second");
    }

    std::optional<Pair> Convert(std::string_view text) const override {
        if (text.empty()) return std::nullopt;
        const auto pieces = SplitCell(text, delimiter);
        // Guards the indexing below; with ":" the cell "3" throws, while "3:4:5" gives 3 and 4.
        if (pieces.size() < 2) ThrowConversionFailed(text, engine::TypeKey::Of<Pair>());
        std::optional<First> a = ConvertWith<First>(*first_, pieces[0]);
        std::optional<Second> b = ConvertWith<Second>(*second_, pieces[1]);
        // A piece whose converter gives no value becomes a default First or Second, so the pair
        // itself is still present.
        return Pair(a ? std::move(*a) : First{}, b ? std::move(*b) : Second{});
    }

    const std::string delimiter;

private:
    std::shared_ptr<const ITypeConverter> first_;
    std::shared_ptr<const ITypeConverter> second_;
};

} // namespace datatables
