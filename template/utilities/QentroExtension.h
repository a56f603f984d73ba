#pragma once

#include "engine/broker/Subscription.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Time.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Small helpers of the template.
namespace game_template::QentroExtension {

// A null text is an empty view.
inline bool IsNullOrEmpty(std::string_view text) { return text.empty(); }

// Each axis uniformly between its minimum and maximum, from the engine's shared generator.
engine::Vector3 RandomPointInBounds(const engine::Bounds& bounds);

namespace detail {

template <class T>
const T& RandomItem(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(items.size())))];
}

// Ticks are due at whole cycles from the start in game time, so waits do not drift with the frames.
template <class T>
engine::Task<void> RunGacha(std::vector<T> items, std::function<void(const T&)> onComplete,
                            std::function<void(const T&)> everyCycle, float cooldown, float cycle, int finalItemIndex,
                            engine::CancellationToken token) {
    const float start = engine::Time::ScaledTime();
    for (int tick = 1;; ++tick) {
        if (everyCycle) everyCycle(RandomItem(items));
        if (token.IsCancellationRequested()) co_return;
        if (cooldown <= 0.0f) break;
        cooldown -= cycle;
        const float wait = std::max(0.0f, start + static_cast<float>(tick) * cycle - engine::Time::ScaledTime());
        co_await engine::Delay(std::chrono::duration<float>(wait), token);
    }
    if (onComplete) onComplete(finalItemIndex == -1 ? RandomItem(items) : items[static_cast<std::size_t>(finalItemIndex)]);
}

} // namespace detail

// A slot-machine pick: everyCycle sees a random item at once and then every `currentCycle` seconds
// of game time while the cooldown lasts, each tick taking a cycle off it; the tick that finds it
// spent also calls onComplete with items[finalItemIndex] (a random item for -1) and ends. The
// handle stops it, and so does destroying it or cancelling `owner`. An empty list or a final
// index outside it is logged and nothing runs.
template <class T>
[[nodiscard]] engine::Subscription GachaItemWithTimer(std::vector<T> items, std::function<void(const T&)> onComplete,
                                                      std::function<void(const T&)> everyCycle,
                                                      float currentCooldownTime, float currentCycle,
                                                      int finalItemIndex = -1, engine::CancellationToken owner = {}) {
    if (items.empty()) {
        engine::Log::Warning("GachaItemWithTimer: no items to pick from.");
        return {};
    }
    if (finalItemIndex < -1 || finalItemIndex >= static_cast<int>(items.size())) {
        engine::Log::Warning("GachaItemWithTimer: the final index " + std::to_string(finalItemIndex) +
                             " is outside the " + std::to_string(items.size()) + " items.");
        return {};
    }
    auto source = std::make_shared<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource(owner));
    detail::RunGacha<T>(std::move(items), std::move(onComplete), std::move(everyCycle), currentCooldownTime,
                        currentCycle, finalItemIndex, source->Token())
        .Forget();
    return engine::Subscription([source] {
        if (!source->IsCancellationRequested()) source->Cancel();
    });
}

} // namespace game_template::QentroExtension
