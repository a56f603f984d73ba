#include "datatables/flow/DataTablesTypes.h"

#include "datatables/flow/BlueprintConfig.h"
#include "datatables/flow/BlueprintInfoData.h"
#include "datatables/flow/LumbrixTemplateRemoteConfigBlueprint.h"
#include "datatables/flow/QentroMiscParamBlueprint.h"
#include "datatables/reader/BlueprintReaderAttribute.h"
#include "datatables/reader/IGenericBlueprintReader.h"

#include "engine/json/JsonFactory.h"
#include "foundation/config/IGameConfig.h"
#include "foundation/userdata/UserDataTypes.h"

namespace datatables {

void RegisterTypes(engine::TypeRegistry& registry) {
    auto module = registry.Module("datatables");
    module.Interface<IGenericBlueprintReader>("IGenericBlueprintReader", "Corvale.IGenericBlueprintReader");
    module.Class<BlueprintConfig>("BlueprintConfig", "Corvale.BlueprintConfig")
        .Interface<foundation::IGameConfig>()
        .Attribute(engine::json::JsonFactory::For<BlueprintConfig>());
    foundation::RegisterLocalData<BlueprintInfoData>(registry, "datatables", "BlueprintInfoData",
                                                     "Corvale.BlueprintInfoData");
    module.Class<QentroMiscParamBlueprint>("QentroMiscParamBlueprint", "Qentro.QentroMiscParamBlueprint")
        .Interface<IGenericBlueprintReader>()
        .Attribute(BlueprintReaderAttribute("QentroMiscParam", true, BlueprintScope::Both))
        .Factory();
    module.Class<LumbrixTemplateRemoteConfigBlueprint>("LumbrixTemplateRemoteConfigBlueprint",
                                                        "Lumbrix.LumbrixTemplateRemoteConfigBlueprint")
        .Interface<IGenericBlueprintReader>()
        .Factory();
}

} // namespace datatables
