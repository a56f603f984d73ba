/*
 * Reads a three-part cell by splitting it once and converting the pieces in order, each with the
 * converter held for its position. The first conversion that throws ends the work, so no partly
 * filled tuple is returned. Null converters are refused at construction, which lets Convert
 * dereference all three unchecked.
 */
#pragma once

#include "datatables/conversion/CellSplit.h"
#include "datatables/conversion/ConversionFailure.h"
#include "datatables/conversion/ITypeConverter.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace datatables {

// std::tuple<A, B, C>: an empty cell is no value; otherwise the first three pieces split at the
// delimiter (further pieces ignored); fewer than three is an error.
template <class A, class B, class C>
class Tuple3GenericConverter : public TypeConverter<std::tuple<A, B, C>> {
public:
    using Tuple = std::tuple<A, B, C>;

    Tuple3GenericConverter(std::string delimiter, std::shared_ptr<const ITypeConverter> first,
                           std::shared_ptr<const ITypeConverter> second, std::shared_ptr<const ITypeConverter> third)
        : delimiter(std::move(delimiter)), first_(std::move(first)), second_(std::move(second)),
          third_(std::move(third)) {
        if (!first_) throw engine::ArgumentNullException("first");
        if (!second_) throw engine::ArgumentNullException("second");
        if (!third_) throw engine::ArgumentNullException("third");
    }

    std::optional<Tuple> Convert(std::string_view text) const override {
        if (text.empty()) return std::nullopt;
        const auto pieces = SplitCell(text, delimiter);
        // Guards the three index reads below; with ":" the cell "1:2" throws, while "1:2:3:4"
        // gives 1, 2 and 3.
        if (pieces.size() < 3) ThrowConversionFailed(text, engine::TypeKey::Of<Tuple>());
        // The split comes before any conversion, so a component whose own converter splits at the
        // same delimiter receives just one piece.
        std::optional<A> a = ConvertWith<A>(*first_, pieces[0]);
        std::optional<B> b = ConvertWith<B>(*second_, pieces[1]);
        std::optional<C> c = ConvertWith<C>(*third_, pieces[2]);
        // A component without a value falls back to its default and does not empty the whole
        // tuple.
        return Tuple(a ? std::move(*a) : A{}, b ? std::move(*b) : B{}, c ? std::move(*c) : C{});
    }

    const std::string delimiter;

private:
    std::shared_ptr<const ITypeConverter> first_;
    std::shared_ptr<const ITypeConverter> second_;
    std::shared_ptr<const ITypeConverter> third_;
};

} // namespace datatables
