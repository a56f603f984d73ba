#include "template/tables/QentroDailyRewardBlueprint.h"

#include "datatables/reader/BlueprintReaderAttribute.h"
#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(QentroDailyRewardBlueprint, "Qentro.") {
    module.Class<QentroDailyRewardBlueprint>(names)
        .Interface<datatables::IGenericBlueprintReader>()
        .Attribute(datatables::BlueprintReaderAttribute("QentroDailyReward", true, datatables::BlueprintScope::Both))
        .Factory();
}

ENGINE_REGISTER_TYPE(QentroDailyRewardRecord, "Qentro.") {
    module.Class<QentroDailyRewardRecord>(names);
}

ENGINE_REGISTER_TYPE(QentroRewardRecord, "Qentro.") {
    module.Class<QentroRewardRecord>(names);
}

} // namespace game_template
