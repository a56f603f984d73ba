#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/di/Deps.h"
#include "engine/di/EntryPoints.h"
#include "engine/ui/EventSystem.h"
#include "foundation/di/IInitializable.h"
#include "foundation/signals/SignalBus.h"

#include <memory>

namespace game_template {

// Taps are ignored from the moment a full-screen ad is handed to a network until it closes,
// fails or is skipped; a failed load of an ad of those kinds also gives input back.
class LockInputService final : public foundation::IInitializable, public engine::di::IDisposable {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus>;
    explicit LockInputService(std::shared_ptr<foundation::SignalBus> signalBus);

    void Initialize() override;
    void Dispose() override;

    // true gives the UI input back, false takes it away; nothing without an event system. Taking
    // it twice and giving it back once gives it back.
    void SetLockInput(bool value);

private:
    std::shared_ptr<foundation::SignalBus> signalBus;
    // Held while input is off; the event system's own lock count keeps other holders apart.
    engine::ui::EventSystem::InputLock inputLock;
    engine::Subscriptions subscriptions;
};

} // namespace game_template
