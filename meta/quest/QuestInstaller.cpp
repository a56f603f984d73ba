/*
 * Registers the quest manager as a single shared instance and declares the signals that quests use
 * on the bus.
 */
#include "meta/quest/QuestInstaller.h"

#include "engine/di/Lifetime.h"
#include "foundation/di/IDependencyContainer.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBusInstaller.h"
#include "meta/quest/ClaimAllQuestSignal.h"
#include "meta/quest/QentroQuestBlueprint.h"
#include "meta/quest/QentroQuestManager.h"
#include "meta/quest/QentroQuestProgress.h"
#include "meta/quest/QuestStatusChangedSignal.h"

namespace meta::QuestInstaller {

void RegisterQuestManager(engine::di::ContainerBuilder& builder) {
    builder.Register<QentroQuestManager>(engine::di::Lifetime::Singleton).AsImplementedInterfacesAndSelf();
    // Fired by each quest controller when UpdateStatus adds a flag; collecting a reward does not
    // fire it.
    foundation::SignalBusInstaller::DeclareSignal<QuestStatusChangedSignal>(builder);
    foundation::SignalBusInstaller::DeclareSignal<ClaimAllQuestSignal>(builder);
}

} // namespace meta::QuestInstaller
