/*
 * Gives tutorial listeners their common frame: Initialize hands over to InitInternal, where a
 * subclass hooks up to what it watches. When that happens, the subclass calls
 * FireFtueTriggerSignal with a step's id, which goes out on the shared signal bus.
 */
#pragma once

#include "engine/di/Deps.h"
#include "foundation/di/IInitializable.h"

#include <memory>
#include <string>

namespace foundation {
class SignalBus;
}
namespace game_template {
class QentroFTUEBlueprint;
}

namespace meta {

// Turns something the game does into tutorial triggers.
class FTUEBaseListen : public foundation::IInitializable {
public:
    FTUEBaseListen(std::shared_ptr<foundation::SignalBus> signalBus,
                   std::shared_ptr<game_template::QentroFTUEBlueprint> ftueBlueprint);

    void Initialize() override { InitInternal(); }

protected:
    virtual void InitInternal() = 0;
    void FireFtueTriggerSignal(const std::string& id);

    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<game_template::QentroFTUEBlueprint> ftueBlueprint;
};

} // namespace meta
