/*
 * Registers the list adapter for a day's rewards with the engine, its generic bases first and then
 * the component that names AdapterBase as its base.
 */
#include "template_screens/dailyreward/QentroDailyRewardItemAdapter.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"
#include "screens/adapters/RegisterAdapterBases.h"

namespace template_screens {

ENGINE_REGISTER_TYPE(QentroDailyRewardItemAdapter, "Qentro.") {
    screens::RegisterAdapterBases<QentroDailyRewardItemAdapter>(module, names.name, names.fullName);
    engine::content::RegisterComponent<QentroDailyRewardItemAdapter>(module, names)
        .Base<QentroDailyRewardItemAdapter::AdapterBase>();
}

} // namespace template_screens
