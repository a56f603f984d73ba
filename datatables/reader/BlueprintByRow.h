#pragma once

#include "datatables/reader/BlueprintRecordReader.h"
#include "datatables/reader/CellConversion.h"
#include "datatables/reader/CsvHelper.h"
#include "datatables/reader/IBlueprintCollection.h"

#include "engine/collections/Dictionary.h"
#include "engine/types/TypeKey.h"

#include <cstddef>
#include <memory>
#include <optional>

namespace datatables {

// A keyed map of records, in the order their rows were added: the base of every keyed table and
// the type of sub-table members. The record reader is built on first use, for the object's own
// runtime class (a base constructor cannot see it), so the class's registry attributes count.
//
// A copy holds the same records and a fresh reader; a move keeps the reader, whose last record
// stays where the map's storage put it.
template <class TKey, class TRecord>
class BlueprintByRow : public engine::Dictionary<TKey, TRecord>, public IBlueprintCollection {
    using Map = engine::Dictionary<TKey, TRecord>;

public:
    BlueprintByRow() = default;
    BlueprintByRow(const BlueprintByRow& other) : Map(other) {}
    BlueprintByRow& operator=(const BlueprintByRow& other) {
        if (this != &other) {
            Map::operator=(other);
            blueprintRecordReader_.reset();
        }
        return *this;
    }
    BlueprintByRow(BlueprintByRow&&) noexcept = default;
    BlueprintByRow& operator=(BlueprintByRow&&) noexcept = default;
    ~BlueprintByRow() override = default;

    using Map::Add;

    void Add(const CsvRow& row) override {
        BlueprintRecordReader<TRecord>& reader = Reader();
        std::optional<TRecord> record = reader.GetRecord(row);
        if (!record) return;
        if (!shared_) {
            shared_ = std::make_shared<ReaderLayoutCache>();
            shared_->keyConverter.emplace();
        }
        // The key cell was found by GetRecord; only its conversion to TKey is left.
        const TKey key = shared_->keyConverter->Convert(reader.KeyCell(row));
        // Sub-tables of one member tend to be alike in size: sizing the map like the one before
        // spares the small maps their first regrowths.
        if (Map::Count() == 0 && shared_->lastCount > 1) Map::Reserve(shared_->lastCount);
        TRecord& added = Map::Add(key, std::move(*record));
        shared_->lastCount = Map::Count();
        reader.Rebind(&added);
    }

    // Empties the map; the reader forgets the record it created last, whose storage is gone.
    virtual void CleanUp() {
        Map::Clear();
        if (blueprintRecordReader_) blueprintRecordReader_->Rebind(nullptr);
    }

    // What the sub-tables of one member share: the reader layout and the key converter, made
    // with the first sub-table, and the size of the one filled last. Used by one table's read.
    struct ReaderLayoutCache {
        std::shared_ptr<const typename BlueprintRecordReader<TRecord>::Layout> layout;
        std::optional<CellConverter<TKey>> keyConverter;
        std::size_t lastCount = 0;
    };
    // For the record reader that creates this object as a sub-table of exactly `self`'s type.
    // unregisteredName: what error texts call it when its class is not registered.
    void UseReaderLayout(const std::shared_ptr<ReaderLayoutCache>& cache, engine::TypeKey self,
                         const engine::TypeRegistry& registry, std::string unregisteredName = {}) {
        if (!cache->layout) {
            cache->layout = BlueprintRecordReader<TRecord>(self, registry, std::move(unregisteredName)).GetLayout();
            cache->keyConverter.emplace();
        }
        blueprintRecordReader_.emplace(cache->layout);
        shared_ = cache;
    }

protected:
    BlueprintRecordReader<TRecord>& Reader() {
        if (!blueprintRecordReader_) blueprintRecordReader_.emplace(engine::TypeKey::OfInstance(*this));
        return *blueprintRecordReader_;
    }

private:
    // In place rather than on the heap: a sub-table, and so its reader, is made for every record.
    std::optional<BlueprintRecordReader<TRecord>> blueprintRecordReader_;
    // A table's own, or the one its sub-table member shares.
    std::shared_ptr<ReaderLayoutCache> shared_;
};

} // namespace datatables
