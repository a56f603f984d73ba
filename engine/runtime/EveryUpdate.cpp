/*
 * Adds the handler to the current runtime's update phase and ties the returned handle to a
 * subscription, whose ending removes it.
 */
#include "engine/runtime/EveryUpdate.h"

#include "engine/runtime/PhaseHandlers.h"
#include "engine/runtime/Runtime.h"

#include <memory>
#include <utility>

namespace engine {

Subscription EveryUpdate(std::function<void()> handler) {
    auto handle = std::make_shared<PhaseHandle>(
        Runtime::RequireCurrent().AddPhaseHandler(FramePhase::Update, std::move(handler)));
    return Subscription([handle] { handle->Remove(); });
}

} // namespace engine
