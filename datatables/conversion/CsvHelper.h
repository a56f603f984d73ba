#pragma once

#include "datatables/conversion/ITypeConverter.h"
#include "datatables/conversion/TypeConverterCache.h"

#include <memory>
#include <optional>
#include <string_view>

// The cell-conversion part of the CSV helpers: the process's converter registry.
namespace datatables::CsvHelper {

// The one registry of the process, made (with the default converters) on first use.
TypeConverterCache& GetTypeConverterCache();

// Tests: forgets every registration and on-demand converter; the defaults are back.
void ResetTypeConverterCache();

// Stores or replaces the converter for T. Tables call it before any table is read.
void RegisterTypeConverter(engine::TypeKey type, std::shared_ptr<const ITypeConverter> converter);

template <class T>
void RegisterTypeConverter(std::shared_ptr<const ITypeConverter> converter) {
    RegisterTypeConverter(engine::TypeKey::Of<T>(), std::move(converter));
}

// A cell's text as T through the shared registry: the value, or std::nullopt for "no value".
template <class T>
std::optional<T> ConvertFromString(std::string_view text) {
    return GetTypeConverterCache().Convert<T>(text);
}

} // namespace datatables::CsvHelper
