#pragma once

#include "datatables/reader/BlueprintByRow.h"
#include "datatables/reader/BlueprintTypeName.h"
#include "datatables/reader/CsvTableReader.h"
#include "datatables/reader/IGenericBlueprintReader.h"
#include "datatables/reader/InvalidDataException.h"

#include "engine/tasks/Task.h"
#include "engine/text/Format.h"
#include "engine/types/TypeKey.h"
#include "engine/types/TypeRegistry.h"

#include <string>

namespace datatables {

// The base of every keyed table class: a BlueprintByRow that reads itself from its CSV text.
template <class TKey, class TRecord>
class GenericBlueprintReaderByRow : public BlueprintByRow<TKey, TRecord>, public IGenericBlueprintReader {
public:
    // Replaces the whole content. The first error ends the read: the records before it stay.
    engine::Task<void> DeserializeFromCsv(std::string rawCsv) override {
        this->CleanUp();
        CsvTableReader table(rawCsv, BlueprintShortName(engine::TypeKey::OfInstance(*this), engine::TypeRegistry::Global()));
        while (table.Next()) this->Add(table.Row());
        co_return;
    }

    virtual const TRecord& GetDataById(const TKey& id) const {
        if (const TRecord* record = this->Find(id)) return *record;
        throw InvalidDataException(engine::Format(
            "Blueprint {0} doesn't contain Id {1}",
            BlueprintShortName(engine::TypeKey::OfInstance(*this), engine::TypeRegistry::Global()), id));
    }

    // Through the virtual call, so a table that overrides GetDataById changes the indexer too.
    const TRecord& operator[](const TKey& id) const { return GetDataById(id); }
};

} // namespace datatables
