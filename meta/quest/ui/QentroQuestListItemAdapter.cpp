/*
 * Registers the quest list's adapter and its row view as components. The adapter first registers
 * its templated bases through RegisterAdapterBases, then itself on top of AdapterBase, while the
 * row view names TViewComponent as its base directly. There is no list logic here.
 */
#include "meta/quest/ui/QentroQuestListItemAdapter.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/signals/SignalBus.h"
#include "meta/quest/QentroQuestManager.h"
#include "screens/adapters/RegisterAdapterBases.h"
#include "template/config/GameFeaturesSetting.h"

namespace meta {

ENGINE_REGISTER_TYPE(QentroQuestListItemAdapter, "OrvaneStudio.Lumbrix.Quests.UI.") {
    screens::RegisterAdapterBases<QentroQuestListItemAdapter>(module, names.name, names.fullName);
    engine::content::RegisterComponent<QentroQuestListItemAdapter>(module, names)
        .Base<QentroQuestListItemAdapter::AdapterBase>();
}

ENGINE_REGISTER_TYPE(QentroQuestListItemView, "OrvaneStudio.Lumbrix.Quests.UI.") {
    engine::content::RegisterComponent<QentroQuestListItemView>(module, names).Base<screens::TViewComponent>();
}

} // namespace meta
