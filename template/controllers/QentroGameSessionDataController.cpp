/*
 * Counts loads of the player data by raising OpenTime in the shared QentroGameSessionData each
 * time UserDataLoadedSignal arrives. Initialize has to run before that signal is fired, or the
 * load goes uncounted.
 */
#include "template/controllers/QentroGameSessionDataController.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "foundation/di/UserDataLoadedSignal.h"
#include "foundation/signals/SignalBus.h"
#include "template/data/QentroGameSessionData.h"

namespace game_template {

QentroGameSessionDataController::QentroGameSessionDataController(
    std::shared_ptr<QentroGameSessionData> gameSessionData, std::shared_ptr<foundation::SignalBus> signalBus)
    : gameSessionData(std::move(gameSessionData)), signalBus(std::move(signalBus)) {}

int QentroGameSessionDataController::OpenTime() const { return gameSessionData->OpenTime; }

void QentroGameSessionDataController::Initialize() {
    subscriptions.Add(signalBus->SubscribeScoped<foundation::UserDataLoadedSignal>(
        foundation::SignalBus::Action::Bind(this, &QentroGameSessionDataController::OnUserDataLoaded)));
}

// The count is raised after loading, so it builds on the stored value; raised earlier, it could be
// overwritten by the loaded data.
void QentroGameSessionDataController::OnUserDataLoaded() { ++gameSessionData->OpenTime; }

ENGINE_REGISTER_TYPE(QentroGameSessionDataController, "Qentro.") {
    module.Class<QentroGameSessionDataController>(names)
        .Interface<IQentroControllerData, foundation::IInitializable, engine::di::IDisposable>();
    engine::di::Injectable<QentroGameSessionDataController>();
}

} // namespace game_template
