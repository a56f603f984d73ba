#pragma once

#include "datatables/conversion/ConverterTraits.h"
#include "datatables/reader/BlueprintTypeName.h"
#include "datatables/reader/CsvHeaderKeyAttribute.h"
#include "datatables/reader/CsvHelper.h"
#include "datatables/reader/CsvRow.h"
#include "datatables/reader/FieldDontExistInBlueprint.h"
#include "datatables/reader/IBlueprintCollection.h"
#include "datatables/reader/ICustomTypeConverter.h"
#include "datatables/reader/NestedBlueprintAttribute.h"

#include "engine/core/Exceptions.h"
#include "engine/types/Describe.h"
#include "engine/types/TypeKey.h"
#include "engine/types/TypeRegistry.h"

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace datatables {

// Only a described record (or an optional one) can be read as a nested record; lists, maps and
// other class members are cells.
template <class M>
inline constexpr bool CanBeNestedRecord = engine::IsDescribedClass<M>;
template <class N>
inline constexpr bool CanBeNestedRecord<std::optional<N>> = engine::IsDescribedClass<N>;

// Turns rows into records of one type for one table or sub-table object.
//
// The record created last keeps receiving the rows that follow with an empty key, for its
// sub-tables. Records are values that move into their table after GetRecord, so the table
// re-points the reader at the stored record with Rebind; until then rows with an empty key are
// dropped.
template <class TRecord>
class BlueprintRecordReader {
    struct Plain;
    struct SubTable;
    struct Nested;
    struct Column {
        CsvHeader::Lookup lookup = CsvHeader::Lookup::Missing;
        std::size_t index = 0;
    };
    // Where the key and the plain members stand in the header with this serial.
    struct Columns {
        std::uint64_t headerSerial = 0;
        Column key;
        std::vector<Column> members;
    };

public:
    // What Setup finds for a record type and table class, shared by every reader of that pair (the
    // sub-table of each record, made anew for every record). Only the column positions change
    // after Setup: they belong to the header being read, and the layouts of one table object are
    // used by that object's read alone.
    struct Layout {
        engine::TypeKey blueprintType;
        const engine::TypeRegistry* registry = nullptr;
        // What error texts call the class: its registered full name, else (a sub-table or nested
        // member of a class nobody registers) its owner's name and the member's.
        std::string name;
        std::vector<Plain> fieldAndProperties;
        std::vector<SubTable> blueprintCollectionMemberInfos;
        std::vector<std::function<Nested()>> nestedMemberReaders;
        std::string requireKey;
        std::shared_ptr<const ICustomTypeConverter<TRecord>> customTypeConverter;
        mutable Columns columns;
    };

    explicit BlueprintRecordReader(engine::TypeKey blueprintType,
                                   const engine::TypeRegistry& registry = engine::TypeRegistry::Global(),
                                   std::string unregisteredName = {})
        : BlueprintRecordReader(Setup(blueprintType, registry, std::move(unregisteredName))) {}
    explicit BlueprintRecordReader(std::shared_ptr<const Layout> layout) : layout_(std::move(layout)) {
        for (const auto& make : layout_->nestedMemberReaders) nestedMemberInfoToRecordReader_.push_back(make());
    }
    BlueprintRecordReader(const BlueprintRecordReader&) = delete;
    BlueprintRecordReader& operator=(const BlueprintRecordReader&) = delete;
    // A move keeps the record created last where it is (its table moves its storage along).
    BlueprintRecordReader(BlueprintRecordReader&&) noexcept = default;
    BlueprintRecordReader& operator=(BlueprintRecordReader&&) noexcept = default;

    const std::string& RequireKey() const noexcept { return layout_->requireKey; }
    engine::TypeKey BlueprintType() const noexcept { return layout_->blueprintType; }
    const std::shared_ptr<const Layout>& GetLayout() const noexcept { return layout_; }

    // The record a row with a key starts, or nothing for a row with an empty key; either way the
    // row is offered to the sub-tables of the record it belongs to.
    std::optional<TRecord> GetRecord(const CsvRow& row) {
        // One returned object on every path, so the record is built where the caller keeps it.
        std::optional<TRecord> record;
        const Layout& layout = *layout_;
        if (layout.customTypeConverter) {
            record = layout.customTypeConverter->ConvertFromCsv(row);
            return record;
        }
        const std::string_view key = KeyCell(row);
        if (key.empty()) {
            if (current_ != nullptr) OfferToSubTables(*current_, row);
            return record;
        }
        record.emplace();
        for (std::size_t i = 0; i < layout.fieldAndProperties.size(); ++i) ReadPlain(*record, i, row);
        for (const SubTable& member : layout.blueprintCollectionMemberInfos) member.reset(*record);
        for (const Nested& member : nestedMemberInfoToRecordReader_) member.read(*record, row);
        // Until the caller re-points it, the reader has no record: the local one is about to move.
        current_ = nullptr;
        OfferToSubTables(*record, row);
        return record;
    }

    // The record created last now lives at `record` (nullptr: forget it).
    void Rebind(TRecord* record) {
        current_ = record;
        for (const Nested& member : nestedMemberInfoToRecordReader_) member.rebind(record);
    }

    // The row's key cell; a missing or ambiguous key column logs and reads as empty.
    std::string_view KeyCell(const CsvRow& row) {
        const Column& key = UseHeader(row.Header()).key;
        if (key.lookup != CsvHeader::Lookup::Found) return CsvHelper::GetField(row, layout_->requireKey);
        return row.Cell(key.index);
    }

private:
    struct Plain {
        std::string name;
        std::function<void(TRecord&, std::string_view)> set;
    };
    struct SubTable {
        std::function<void(TRecord&)> reset;
        std::function<IBlueprintCollection&(TRecord&)> get;
    };
    struct Nested {
        std::function<void(TRecord&, const CsvRow&)> read;
        std::function<void(TRecord*)> rebind;
    };

    static std::shared_ptr<const Layout> Setup(engine::TypeKey blueprintType, const engine::TypeRegistry& registry,
                                               std::string unregisteredName = {}) {
        auto layout = std::make_shared<Layout>();
        layout->blueprintType = blueprintType;
        layout->registry = &registry;
        layout->name = BlueprintFullName(blueprintType, registry, std::move(unregisteredName));
        std::string& requireKey = layout->requireKey;
        if (const auto* attribute = registry.GetAttribute<CsvHeaderKeyAttribute>(engine::TypeKey::Of<TRecord>())) {
            requireKey = attribute->HeaderKey;
        } else if (const auto* tableAttribute = registry.GetAttribute<CsvHeaderKeyAttribute>(blueprintType)) {
            requireKey = tableAttribute->HeaderKey;
        }
        const bool keyGiven = !requireKey.empty();

        // The plain members' setters come from the shared member list, so both agree on order.
        std::vector<MemberInfo<TRecord>> members = CsvHelper::GetAllFieldAndProperties<TRecord>();
        std::size_t index = 0;
        using Described =
            boost::describe::describe_members<TRecord, boost::describe::mod_public | boost::describe::mod_inherited>;
        boost::mp11::mp_for_each<Described>([&](auto descriptor) {
            using M = std::remove_cvref_t<decltype(std::declval<TRecord&>().*descriptor.pointer)>;
            constexpr auto pointer = descriptor.pointer;
            MemberInfo<TRecord>& info = members[index++];
            if constexpr (std::is_base_of_v<IBlueprintCollection, M>) {
                layout->blueprintCollectionMemberInfos.push_back(
                    SubTableOf<M>(pointer, registry, layout->name + "." + info.MemberName));
                return;
            } else if constexpr (CanBeNestedRecord<M>) {
                if (info.IsNestedBlueprint) {
                    layout->nestedMemberReaders.push_back(
                        NestedOf<M>(pointer, registry, layout->name + "." + info.MemberName));
                    return;
                }
            }
            if (!keyGiven && requireKey.empty()) requireKey = info.MemberName;
            if constexpr (IsConvertibleCell<M>) {
                // The converter is looked up once per layout, not once per cell.
                layout->fieldAndProperties.push_back(
                    {info.MemberName, [converter = CellConverter<M>()](TRecord& record, std::string_view cell) {
                         record.*pointer = converter.Convert(cell);
                     }});
            } else {
                layout->fieldAndProperties.push_back({info.MemberName, std::move(info.SetFromCell)});
            }
        });

        if (const auto* converter =
                registry.GetAttribute<CustomTypeConverterAttribute<TRecord>>(engine::TypeKey::Of<TRecord>())) {
            layout->customTypeConverter = converter->TypeConverter;
        }
        return layout;
    }

    // A fresh sub-table object for every record; their readers share one layout, made when the
    // first is (not here: a record type may hold sub-tables of its own kind further down).
    template <class M, class P>
    static SubTable SubTableOf(P pointer, const engine::TypeRegistry& registry, std::string name) {
        auto shared = std::make_shared<typename M::ReaderLayoutCache>();
        return {[shared, pointer, &registry, name = std::move(name)](TRecord& record) {
                    record.*pointer = M();
                    (record.*pointer).UseReaderLayout(shared, engine::TypeKey::Of<M>(), registry, name);
                },
                [pointer](TRecord& record) -> IBlueprintCollection& { return record.*pointer; }};
    }

    template <class M, class P>
    static std::function<Nested()> NestedOf(P pointer, const engine::TypeRegistry& registry, std::string name) {
        if constexpr (IsOptional<M>::value) {
            using N = typename M::value_type;
            auto layout = BlueprintRecordReader<N>::Setup(engine::TypeKey::Of<N>(), registry, std::move(name));
            return [layout, pointer]() -> Nested {
                auto reader = std::make_shared<BlueprintRecordReader<N>>(layout);
                return {[reader, pointer](TRecord& record, const CsvRow& row) {
                            record.*pointer = reader->GetRecord(row);
                            reader->Rebind(record.*pointer ? &*(record.*pointer) : nullptr);
                        },
                        [reader, pointer](TRecord* record) {
                            reader->Rebind(record != nullptr && record->*pointer ? &*(record->*pointer) : nullptr);
                        }};
            };
        } else {
            auto layout = BlueprintRecordReader<M>::Setup(engine::TypeKey::Of<M>(), registry, std::move(name));
            return [layout, pointer]() -> Nested {
                auto reader = std::make_shared<BlueprintRecordReader<M>>(layout);
                return {[reader, pointer](TRecord& record, const CsvRow& row) {
                            std::optional<M> nested = reader->GetRecord(row);
                            record.*pointer = nested ? std::move(*nested) : M();
                            reader->Rebind(nested ? &(record.*pointer) : nullptr);
                        },
                        [reader, pointer](TRecord* record) {
                            reader->Rebind(record != nullptr ? &(record->*pointer) : nullptr);
                        }};
            };
        }
    }

    template <class R>
    friend class BlueprintRecordReader;

    // Column lookups depend only on the header, so they are made once per header and layout, not
    // once per reader (a sub-table's reader lives for one record).
    const Columns& UseHeader(const CsvHeader& header) const {
        Columns& columns = layout_->columns;
        if (header.Serial() == columns.headerSerial && columns.headerSerial != 0) return columns;
        columns.headerSerial = header.Serial();
        columns.key.lookup = header.Find(layout_->requireKey, columns.key.index);
        columns.members.resize(layout_->fieldAndProperties.size());
        for (std::size_t i = 0; i < columns.members.size(); ++i) {
            columns.members[i].lookup = header.Find(layout_->fieldAndProperties[i].name, columns.members[i].index);
        }
        return columns;
    }

    void ReadPlain(TRecord& record, std::size_t member, const CsvRow& row) const {
        const Plain& plain = layout_->fieldAndProperties[member];
        const Column& column = layout_->columns.members[member];
        if (column.lookup != CsvHeader::Lookup::Found) {
            try {
                (void)CsvHelper::GetFieldIndex(row, plain.name);
            } catch (const engine::KeyNotFoundException& e) {
                throw FieldDontExistInBlueprint(Message(plain.name, e.what()));
            } catch (const std::exception& e) {
                throw engine::Exception(Message(plain.name, e.what()));
            }
        }
        try {
            plain.set(record, row.Cell(column.index));
        } catch (const std::exception& e) {
            throw engine::Exception(Message(plain.name, e.what()));
        }
    }

    std::string Message(std::string_view member, std::string_view error) const {
        return layout_->name + " - " + std::string(member) + "- " +
               std::string(error);
    }

    void OfferToSubTables(TRecord& record, const CsvRow& row) {
        for (const SubTable& member : layout_->blueprintCollectionMemberInfos) member.get(record).Add(row);
    }

    std::shared_ptr<const Layout> layout_;
    // The record created last, where the table keeps it (its sub-tables are the current ones).
    TRecord* current_ = nullptr;
    std::vector<Nested> nestedMemberInfoToRecordReader_;
};

} // namespace datatables
