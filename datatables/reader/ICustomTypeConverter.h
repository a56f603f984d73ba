#pragma once

#include "datatables/reader/CsvRow.h"

#include <memory>
#include <optional>
#include <utility>

namespace datatables {

// Builds a whole record from a row; nothing means "no record for this row".
template <class TRecord>
class ICustomTypeConverter {
public:
    virtual ~ICustomTypeConverter() = default;
    virtual std::optional<TRecord> ConvertFromCsv(const CsvRow& row) const = 0;
};

// Type-registry attribute on a record class: its rows go through TypeConverter and nothing else.
// One attribute kind per record type, so the converter's result is typed.
template <class TRecord>
struct CustomTypeConverterAttribute {
    explicit CustomTypeConverterAttribute(std::shared_ptr<const ICustomTypeConverter<TRecord>> converter)
        : TypeConverter(std::move(converter)) {}

    std::shared_ptr<const ICustomTypeConverter<TRecord>> TypeConverter;
};

} // namespace datatables
