/*
 * Turns one cell into a map by splitting it twice and handing each key piece and value piece to a
 * converter supplied at construction. Both converters are shared and never change afterwards, so
 * one instance can serve several maps and threads. The map under construction is local, so an
 * error in any item throws away the entries already read.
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

// A map (std::map, std::unordered_map, engine::Dictionary): always a new one; an empty cell has no
// entries, otherwise items split at delimiterItem, each split at delimiterPair into key and value
// (further pieces ignored). An item without delimiterPair, or a key given twice, is an error.
template <class Map>
class DictionaryGenericConverter : public TypeConverter<Map> {
public:
    using Key = typename IsMap<Map>::Key;
    using Mapped = typename IsMap<Map>::Mapped;

    DictionaryGenericConverter(std::string delimiterItem, std::string delimiterPair,
                               std::shared_ptr<const ITypeConverter> key, std::shared_ptr<const ITypeConverter> value)
        : delimiterItem(std::move(delimiterItem)), delimiterPair(std::move(delimiterPair)), key_(std::move(key)),
          value_(std::move(value)) {
        if (!key_) throw engine::ArgumentNullException("key");
        if (!value_) throw engine::ArgumentNullException("value");
    }

    std::optional<Map> Convert(std::string_view text) const override {
        Map map;
        // Returns an empty map rather than std::nullopt, so an empty cell still counts as a value.
        if (text.empty()) return map;
        for (const auto item : SplitCell(text, delimiterItem)) {
            const auto pair = SplitCell(item, delimiterPair);
            // Must come before pair[1] is read. The error carries the whole cell, not just the
            // item at fault.
            if (pair.size() < 2) ThrowConversionFailed(text, engine::TypeKey::Of<Map>());
            std::optional<Key> key = ConvertWith<Key>(*key_, pair[0]);
            std::optional<Mapped> value = ConvertWith<Mapped>(*value_, pair[1]);
            // With "," and ":", the cell "a:1,b:2:9" gives a=1 and b=2. A key or value without a
            // value becomes Key{} or Mapped{}, so two such keys collide as duplicates.
            if (!Insert(map, key ? std::move(*key) : Key{}, value ? std::move(*value) : Mapped{})) {
                // The converted key may already be moved from, so the message quotes its raw text.
                throw engine::ArgumentException("An item with the same key has already been added. Key: " +
                                                std::string(pair[0]));
            }
        }
        return map;
    }

    const std::string delimiterItem;
    const std::string delimiterPair;

private:
    template <class M>
    static bool Insert(M& map, Key key, Mapped value) {
        // Chosen at compile time: maps offering TryAdd use it, the others use try_emplace, whose
        // second is false when the key exists.
        if constexpr (requires { map.TryAdd(std::move(key), std::move(value)); }) {
            return map.TryAdd(std::move(key), std::move(value));
        } else {
            return map.try_emplace(std::move(key), std::move(value)).second;
        }
    }

    std::shared_ptr<const ITypeConverter> key_;
    std::shared_ptr<const ITypeConverter> value_;
};

} // namespace datatables
