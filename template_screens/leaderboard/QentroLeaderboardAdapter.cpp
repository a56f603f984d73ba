/*
 * Registers the leaderboard's list adapter: first its adapter base classes, then the component
 * itself, which names AdapterBase as its base.
 */
#include "template_screens/leaderboard/QentroLeaderboardAdapter.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"
#include "screens/adapters/RegisterAdapterBases.h"

namespace template_screens {

ENGINE_REGISTER_TYPE(QentroLeaderboardAdapter, "Qentro.") {
    screens::RegisterAdapterBases<QentroLeaderboardAdapter>(module, names.name, names.fullName);
    engine::content::RegisterComponent<QentroLeaderboardAdapter>(module, names).Base<QentroLeaderboardAdapter::AdapterBase>();
}

} // namespace template_screens
