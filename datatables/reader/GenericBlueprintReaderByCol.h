#pragma once

#include "datatables/reader/BlueprintTypeName.h"
#include "datatables/reader/CsvHelper.h"
#include "datatables/reader/CsvTableReader.h"
#include "datatables/reader/IGenericBlueprintReader.h"
#include "datatables/reader/MemberInfo.h"

#include "engine/core/Exceptions.h"
#include "engine/tasks/Task.h"
#include "engine/types/TypeKey.h"
#include "engine/types/TypeRegistry.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace datatables {

// The base of every name/value table: TSelf's own public members are the values, and each row
// names one (first cell) and gives its value text (second cell). TSelf is the table class itself,
// whose Boost.Describe description stands for the runtime class's member list.
template <class TSelf>
class GenericBlueprintReaderByCol : public IGenericBlueprintReader {
public:
    // Nothing is reset first: an unnamed member keeps its value, a name given twice takes the last
    // row's value. Rows naming no member (matched exactly) are skipped. A value that does not
    // convert ends the read; the rows before it stay applied.
    engine::Task<void> DeserializeFromCsv(std::string rawCsv) override {
        TSelf& self = static_cast<TSelf&>(*this);
        CsvTableReader table(rawCsv, BlueprintShortName(engine::TypeKey::OfInstance(self), engine::TypeRegistry::Global()));

        std::unordered_map<std::string_view, const MemberInfo<TSelf>*> byName;
        const auto members = CsvHelper::GetAllFieldAndProperties<TSelf>();
        for (const auto& member : members) {
            if (!byName.emplace(member.MemberName, &member).second) {
                throw engine::ArgumentException("An item with the same key has already been added. Key: " +
                                                member.MemberName);
            }
        }

        while (table.Next()) {
            const CsvRow row = table.Row();
            // The value column must exist in the table; a short row under it reads as empty text.
            if (row.Header().Count() < 2) {
                throw engine::KeyNotFoundException("Field at index '1' does not exist.");
            }
            const auto found = byName.find(row.Cell(0));
            if (found == byName.end()) continue;
            found->second->SetFromCell(self, row.Cell(1));
        }
        co_return;
    }

protected:
    GenericBlueprintReaderByCol() = default;
};

} // namespace datatables
