/*
 * Sets up how the quest table's special cells are converted and registers the table and its record
 * type. Constructing the blueprint registers the converters for rewards, conditions, redirect
 * targets and string sets.
 */
#include "meta/quest/QentroQuestBlueprint.h"

#include "datatables/conversion/CsvHelper.h"
#include "datatables/conversion/ListGenericConverter.h"
#include "datatables/reader/BlueprintReaderAttribute.h"
#include "engine/types/RegisterType.h"

#include <memory>

namespace meta {

namespace {

// Registers two converters for T, one for a single cell and one for a ";" separated list. The list
// converter reuses the element converter, so both read an item the same way.
template <class T>
void RegisterTypedCell(const char* interfaceName) {
    auto element = std::make_shared<const QentroQuestBlueprint::JsonConverter<T>>(interfaceName);
    datatables::CsvHelper::RegisterTypeConverter<std::shared_ptr<T>>(element);
    datatables::CsvHelper::RegisterTypeConverter<std::vector<std::shared_ptr<T>>>(
        std::make_shared<const datatables::ListGenericConverter<std::shared_ptr<T>>>(";", element));
}

} // namespace

QentroQuestBlueprint::QentroQuestBlueprint() { RegisterConverters(); }

// Static and repeatable: a second call replaces the converters with equivalent ones.
void QentroQuestBlueprint::RegisterConverters() {
    RegisterTypedCell<IReward>("IReward");
    RegisterTypedCell<ICondition>("ICondition");
    RegisterTypedCell<IRedirectTarget>("IRedirectTarget");
    // Registered for the plain C++ set type, not for a quest column, so it is not tied to this
    // table alone.
    datatables::CsvHelper::RegisterTypeConverter<std::set<std::string>>(std::make_shared<const HashSetConverter>());
}

ENGINE_REGISTER_TYPE(QentroQuestBlueprint, "OrvaneStudio.Lumbrix.Quests.") {
    module.Class<QentroQuestBlueprint>(names)
        .Interface<datatables::IGenericBlueprintReader>()
        .Attribute(datatables::BlueprintReaderAttribute("QentroQuest", false, datatables::BlueprintScope::Both))
        .Factory();
}

ENGINE_REGISTER_TYPE(QuestRecord, "OrvaneStudio.Lumbrix.Quests.") {
    module.Class<QuestRecord>(names);
}

} // namespace meta
