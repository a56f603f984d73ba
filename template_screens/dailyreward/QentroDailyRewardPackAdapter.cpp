/*
 * Registers the grid of day packs with the engine: its adapter bases first, then the component
 * itself, with AdapterBase named as its base.
 */
#include "template_screens/dailyreward/QentroDailyRewardPackAdapter.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"
#include "screens/adapters/RegisterAdapterBases.h"

namespace template_screens {

ENGINE_REGISTER_TYPE(QentroDailyRewardPackAdapter, "Qentro.") {
    screens::RegisterAdapterBases<QentroDailyRewardPackAdapter>(module, names.name, names.fullName);
    engine::content::RegisterComponent<QentroDailyRewardPackAdapter>(module, names)
        .Base<QentroDailyRewardPackAdapter::AdapterBase>();
}

} // namespace template_screens
