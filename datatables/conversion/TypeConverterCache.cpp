/*
 * Implements the locked part of the converter registry: filling in the defaults, storing, looking
 * up and resetting. Lookups elsewhere call Find first and, for types whose converter is built on
 * demand, pass the new one to Insert. Each access to the map takes the mutex for that one step,
 * and no method calls another while holding it, because std::mutex is not recursive.
 */
#include "datatables/conversion/TypeConverterCache.h"

#include "datatables/conversion/BooleanConverter.h"
#include "datatables/conversion/ByteArrayConverter.h"
#include "datatables/conversion/CharConverter.h"
#include "datatables/conversion/DateConverter.h"
#include "datatables/conversion/DoubleConverter.h"
#include "datatables/conversion/GuidConverter.h"
#include "datatables/conversion/IntegerConverter.h"
#include "datatables/conversion/SingleConverter.h"
#include "datatables/conversion/StringConverter.h"

namespace datatables {

TypeConverterCache::TypeConverterCache() { AddDefaults(); }

void TypeConverterCache::AddDefaults() {
    // Numbers are read invariant by the converters themselves, so nothing here touches the locale.
    AddConverter<bool>(std::make_shared<BooleanConverter>());
    AddConverter<std::uint8_t>(std::make_shared<ByteConverter>());
    AddConverter<std::int8_t>(std::make_shared<SByteConverter>());
    AddConverter<std::int16_t>(std::make_shared<Int16Converter>());
    AddConverter<std::uint16_t>(std::make_shared<UInt16Converter>());
    AddConverter<std::int32_t>(std::make_shared<Int32Converter>());
    AddConverter<std::uint32_t>(std::make_shared<UInt32Converter>());
    AddConverter<std::int64_t>(std::make_shared<Int64Converter>());
    AddConverter<std::uint64_t>(std::make_shared<UInt64Converter>());
    // Where std::int64_t is long, long long is a distinct type with its own key and needs its own
    // entries; where they are the same type, the lines above already cover it.
    if constexpr (!std::is_same_v<long long, std::int64_t>) {
        AddConverter<long long>(std::make_shared<IntegerConverter<long long>>());
        AddConverter<unsigned long long>(std::make_shared<IntegerConverter<unsigned long long>>());
    }
    AddConverter<float>(std::make_shared<SingleConverter>());
    AddConverter<double>(std::make_shared<DoubleConverter>());
    AddConverter<char>(std::make_shared<CharConverter>());
    AddConverter<std::string>(std::make_shared<StringConverter>());
    AddConverter<engine::Guid>(std::make_shared<GuidConverter>());
    AddConverter<engine::DateTime>(std::make_shared<DateConverter>("o"));
    // An exact entry is found before the general std::vector handling, so byte vectors use this
    // converter instead of being split into elements.
    AddConverter<std::vector<std::uint8_t>>(std::make_shared<ByteArrayConverter>());
}

void TypeConverterCache::AddConverter(engine::TypeKey type, std::shared_ptr<const ITypeConverter> converter) {
    if (type.IsEmpty()) throw engine::ArgumentNullException("type");
    if (!converter) throw engine::ArgumentNullException("typeConverter");
    const std::lock_guard lock(mutex_);
    // Replacing an entry affects later lookups only. A composite converter built earlier keeps the
    // element converter it was given, so register element types before composites using them are
    // requested.
    typeConverters_[type] = std::move(converter);
}

void TypeConverterCache::Reset() {
    {
        const std::lock_guard lock(mutex_);
        typeConverters_.clear();
    }
    // Runs after the lock is released, since AddConverter locks the same mutex and would otherwise
    // deadlock.
    AddDefaults();
}

std::shared_ptr<const ITypeConverter> TypeConverterCache::Find(engine::TypeKey type) const {
    const std::lock_guard lock(mutex_);
    const auto found = typeConverters_.find(type);
    // Returns a shared owner, so the converter stays alive for the caller even if the entry is
    // replaced or cleared meanwhile.
    return found == typeConverters_.end() ? nullptr : found->second;
}

std::shared_ptr<const ITypeConverter> TypeConverterCache::Insert(engine::TypeKey type,
                                                                 std::shared_ptr<const ITypeConverter> converter) {
    const std::lock_guard lock(mutex_);
    // When two threads build for the same type, the second try_emplace leaves the first entry in
    // place and returns it; the second thread's own converter is dropped.
    return typeConverters_.try_emplace(type, std::move(converter)).first->second;
}

} // namespace datatables
