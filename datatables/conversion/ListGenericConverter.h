#pragma once

#include "datatables/conversion/CellSplit.h"
#include "datatables/conversion/ITypeConverter.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace datatables {

// std::vector<T>: always a new list; an empty cell has no elements, otherwise every piece between
// delimiters is one element converted as T (a piece without a value gives T{}).
template <class T>
class ListGenericConverter : public TypeConverter<std::vector<T>> {
public:
    ListGenericConverter(std::string delimiter, std::shared_ptr<const ITypeConverter> element)
        : delimiter(std::move(delimiter)), element_(std::move(element)) {
        if (!element_) throw engine::ArgumentNullException("element");
    }

    std::optional<std::vector<T>> Convert(std::string_view text) const override {
        std::vector<T> list;
        if (text.empty()) return list;
        const auto pieces = SplitCell(text, delimiter);
        list.reserve(pieces.size());
        for (const auto piece : pieces) {
            std::optional<T> value = ConvertWith<T>(*element_, piece);
            list.push_back(value ? std::move(*value) : T{});
        }
        return list;
    }

    const std::string delimiter;

private:
    std::shared_ptr<const ITypeConverter> element_;
};

} // namespace datatables
