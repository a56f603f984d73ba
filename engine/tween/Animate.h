#pragma once

#include "engine/tween/ValueTween.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine::tween {

// The generic form every property helper is written in: a value read through getter (at the
// first update), moved to end over duration seconds and written through setter. T is taken
// from end: Animate(get, set, 1.0f, 0.3f) tweens a float.
template <class T>
std::shared_ptr<ValueTween<T>> Animate(std::type_identity_t<std::function<T()>> getter,
                                       std::type_identity_t<std::function<void(const T&)>> setter, const T& end,
                                       float duration) {
    return ValueTween<T>::Create(std::move(getter), std::move(setter), end, duration);
}

// The same, bound to target (a scene object or component): it dies with it and KillTarget finds it.
template <class T>
std::shared_ptr<ValueTween<T>> Animate(Object* target, std::type_identity_t<std::function<T()>> getter,
                                       std::type_identity_t<std::function<void(const T&)>> setter, const T& end,
                                       float duration) {
    auto tween = ValueTween<T>::Create(std::move(getter), std::move(setter), end, duration);
    tween->BindTo(target);
    return tween;
}

// A number counted from one value to another, each step handed to onValue (counters, slider
// values, alpha). Integers are rounded to the nearest, halves to the even neighbour.
inline std::shared_ptr<ValueTween<float>> AnimateFloat(float from, float to, float duration,
                                                       std::function<void(float)> onValue) {
    if (!onValue) throw ArgumentNullException("onValue");
    return ValueTween<float>::Create([from] { return from; }, [onValue = std::move(onValue)](const float& v) { onValue(v); },
                                     to, duration);
}

inline std::shared_ptr<ValueTween<int>> AnimateInt(int from, int to, float duration, std::function<void(int)> onValue) {
    if (!onValue) throw ArgumentNullException("onValue");
    return ValueTween<int>::Create([from] { return from; }, [onValue = std::move(onValue)](const int& v) { onValue(v); },
                                   to, duration);
}

} // namespace engine::tween
