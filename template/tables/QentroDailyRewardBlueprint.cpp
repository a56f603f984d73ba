/*
 * Registers the daily reward table under the name "QentroDailyReward", together with two record
 * classes, which are registered as plain types and not as tables of their own.
 */
#include "template/tables/QentroDailyRewardBlueprint.h"

#include "engine/types/RegisterType.h"
#include "template/tables/RegisterTemplateTable.h"

namespace game_template {

ENGINE_REGISTER_TYPE(QentroDailyRewardBlueprint, "Qentro.") {
    RegisterTemplateTable<QentroDailyRewardBlueprint>(module, names, "QentroDailyReward");
}

ENGINE_REGISTER_TYPE(QentroDailyRewardRecord, "Qentro.") {
    module.Class<QentroDailyRewardRecord>(names);
}

ENGINE_REGISTER_TYPE(QentroRewardRecord, "Qentro.") {
    module.Class<QentroRewardRecord>(names);
}

} // namespace game_template
