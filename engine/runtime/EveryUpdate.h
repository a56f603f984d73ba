#pragma once

#include "engine/broker/Subscription.h"

#include <functional>

namespace engine {

// Runs `handler` in the update phase of every frame of the current runtime, from the next update
// on, until the subscription ends. A subscription that outlives the runtime ends quietly.
// Throws InvalidOperationException when there is no current runtime.
Subscription EveryUpdate(std::function<void()> handler);

} // namespace engine
