/*
 * Declares a counter driven by a signal: Initialize subscribes, the private handler changes the
 * shared data, and OpenTime reads it back. The controller holds no count of its own.
 */
#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/di/Deps.h"
#include "engine/di/EntryPoints.h"
#include "foundation/di/IInitializable.h"
#include "template/controllers/IQentroControllerData.h"

#include <memory>

namespace foundation {
class SignalBus;
}

namespace game_template {

class QentroGameSessionData;

// The session counter: one more each time all player data has loaded, that is once per start.
class QentroGameSessionDataController : public IQentroControllerData,
                                        public foundation::IInitializable,
                                        public engine::di::IDisposable {
public:
    using Dependencies = engine::di::Deps<QentroGameSessionData, foundation::SignalBus>;
    QentroGameSessionDataController(std::shared_ptr<QentroGameSessionData> gameSessionData,
                                    std::shared_ptr<foundation::SignalBus> signalBus);

    int OpenTime() const;

    void Initialize() override;
    // The handler is bound to this object, so the subscription must end before the object goes
    // away.
    void Dispose() override { subscriptions.EndAll(); }

private:
    void OnUserDataLoaded();

    std::shared_ptr<QentroGameSessionData> gameSessionData;
    std::shared_ptr<foundation::SignalBus> signalBus;
    // Holds the subscription made in Initialize; it has to live as long as the controller should
    // keep counting.
    engine::Subscriptions subscriptions;
};

} // namespace game_template
