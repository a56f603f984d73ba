#pragma once

#include "datatables/reader/GenericBlueprintReaderByRow.h"
#include "meta/quest/QuestHashSetConverter.h"
#include "meta/quest/QuestJsonConverter.h"
#include "meta/quest/QuestRecord.h"

#include <string>

namespace meta {

// The quest table "QentroQuest", keyed by Id in row order. The only table read from the
// downloaded archive first (the packed copy when the archive lacks it).
class QentroQuestBlueprint : public datatables::GenericBlueprintReaderByRow<std::string, QuestRecord> {
public:
    template <class T>
    using JsonConverter = QuestJsonConverter<T>;
    using HashSetConverter = QuestHashSetConverter;

    // The table's first use registers its cell converters, so they are in place before its read.
    QentroQuestBlueprint();

    // Registers (replacing) the converters of the typed cells, their ';' lists and the tag sets
    // in the process's converter registry, the kinds taken from the global type registry.
    static void RegisterConverters();
};

} // namespace meta
