#include "template/tables/QentroCurrencyBlueprint.h"

#include "datatables/reader/BlueprintReaderAttribute.h"
#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(QentroCurrencyBlueprint, "Qentro.") {
    module.Class<QentroCurrencyBlueprint>(names)
        .Interface<datatables::IGenericBlueprintReader>()
        .Attribute(datatables::BlueprintReaderAttribute("QentroCurrency", true, datatables::BlueprintScope::Both))
        .Factory();
}

ENGINE_REGISTER_TYPE(QentroCurrencyRecord, "Qentro.") {
    module.Class<QentroCurrencyRecord>(names);
}

} // namespace game_template
