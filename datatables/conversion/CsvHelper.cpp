/*
 * Keeps the one shared converter registry in a function-local static, whose first call builds it
 * once even across threads, and passes resets and registrations on to it.
 */
#include "datatables/conversion/CsvHelper.h"

namespace datatables::CsvHelper {

TypeConverterCache& GetTypeConverterCache() {
    static TypeConverterCache cache;
    return cache;
}

void ResetTypeConverterCache() { GetTypeConverterCache().Reset(); }

void RegisterTypeConverter(engine::TypeKey type, std::shared_ptr<const ITypeConverter> converter) {
    GetTypeConverterCache().AddConverter(type, std::move(converter));
}

} // namespace datatables::CsvHelper
