#pragma once

#include "datatables/conversion/CsvHelper.h"
#include "datatables/reader/IBlueprintCollection.h"

#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

namespace datatables {

// Sub-tables are fed rows, never read from one cell.
template <class T>
inline constexpr bool IsConvertibleCell = !std::is_base_of_v<IBlueprintCollection, T>;

// The one place the record readers turn a cell into a member value: the shared converter
// registry; "no value" is the type's default.
template <class T>
T ConvertCell(std::string_view text) {
    static_assert(IsConvertibleCell<T>, "no cell conversion for this type");
    std::optional<T> value = CsvHelper::ConvertFromString<T>(text);
    return value ? std::move(*value) : T();
}

// A member's converter, looked up once: typed converters are called directly.
template <class T>
class CellConverter {
public:
    CellConverter()
        : converter_(CsvHelper::GetTypeConverterCache().GetConverter<T>()),
          typed_(dynamic_cast<const TypeConverter<T>*>(converter_.get())) {}

    T Convert(std::string_view text) const {
        std::optional<T> value = typed_ != nullptr ? typed_->Convert(text) : ConvertWith<T>(*converter_, text);
        return value ? std::move(*value) : T();
    }

private:
    std::shared_ptr<const ITypeConverter> converter_;
    const TypeConverter<T>* typed_;
};

} // namespace datatables
