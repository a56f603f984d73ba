#pragma once

#include "engine/core/Exceptions.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace engine::tween {

namespace detail {

// How a value type moves from a start by a change: At(start, change, f) is the value at progress
// f (f may leave 0..1: overshooting eases, incremental loops).
template <class T>
struct TweenMath {
    using Change = T;
    static T Add(const T& start, const T& offset) { return start + offset; }
    static Change ChangeOf(const T& start, const T& end) { return end - start; }
    static T At(const T& start, const Change& change, float f) { return start + change * f; }
};

template <>
struct TweenMath<float> {
    using Change = float;
    static float Add(float start, float offset) { return start + offset; }
    static float ChangeOf(float start, float end) { return end - start; }
    static float At(float start, float change, float f) { return start + change * f; }
    static float Distance(float change) { return std::fabs(change); }
};

// Integers move as real numbers and are rounded to the nearest, halves to the even neighbour.
template <>
struct TweenMath<int> {
    using Change = double;
    static int Add(int start, int offset) { return RoundToInt(static_cast<double>(start) + offset); }
    static double ChangeOf(int start, int end) { return static_cast<double>(end) - start; }
    static int At(int start, double change, float f) { return RoundToInt(start + change * f); }
    static float Distance(double change) { return static_cast<float>(std::fabs(change)); }
};

template <>
struct TweenMath<Vector2> {
    using Change = Vector2;
    static Vector2 Add(const Vector2& start, const Vector2& offset) { return start + offset; }
    static Vector2 ChangeOf(const Vector2& start, const Vector2& end) { return end - start; }
    static Vector2 At(const Vector2& start, const Vector2& change, float f) { return start + change * f; }
    static float Distance(const Vector2& change) { return change.Magnitude(); }
};

template <>
struct TweenMath<Vector3> {
    using Change = Vector3;
    static Vector3 Add(const Vector3& start, const Vector3& offset) { return start + offset; }
    static Vector3 ChangeOf(const Vector3& start, const Vector3& end) { return end - start; }
    static Vector3 At(const Vector3& start, const Vector3& change, float f) { return start + change * f; }
    static float Distance(const Vector3& change) { return change.Magnitude(); }
};

template <>
struct TweenMath<Color> {
    using Change = Color;
    static Color Add(const Color& start, const Color& offset) { return start + offset; }
    static Color ChangeOf(const Color& start, const Color& end) { return end - start; }
    static Color At(const Color& start, const Color& change, float f) { return start + change * f; }
    static float Distance(const Color& c) { return std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a); }
};

// Rotations slerp the shortest way from the start to the end; the "change" is the end itself.
template <>
struct TweenMath<Quaternion> {
    using Change = Quaternion;
    static Quaternion Add(const Quaternion& start, const Quaternion& offset) { return start * offset; }
    static Quaternion ChangeOf(const Quaternion&, const Quaternion& end) { return end; }
    static Quaternion At(const Quaternion& start, const Quaternion& end, float f) {
        return Quaternion::SlerpUnclamped(start, end, f);
    }
    static float Distance(const Quaternion& start, const Quaternion& end) { return Quaternion::Angle(start, end); }
};

} // namespace detail

// A value moved from its start (read through the getter at the first update) to an end, written
// through the setter. T: float, int, Vector2, Vector3, Color or Quaternion. Incremental loops of a
// Quaternion play like restart loops.
template <class T>
class ValueTween final : public Tween {
    struct Key {};

public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    // Playing from the next tween pass of the current runtime. duration: seconds, or units per
    // second when speed-based.
    static std::shared_ptr<ValueTween> Create(Getter getter, Setter setter, const T& end, float duration) {
        auto tween = std::make_shared<ValueTween>(Key{}, std::move(getter), std::move(setter), end, duration);
        Register(tween);
        return tween;
    }

    ValueTween(Key, Getter getter, Setter setter, const T& end, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), endInput_(end) {
        if (!getter_) throw ArgumentNullException("getter");
        if (!setter_) throw ArgumentNullException("setter");
    }

    // Euler angles (Vector3): each angle turns the shorter way round, so 350 to 10 passes 0.
    ValueTween& WithShortestAngles(bool shortest = true)
        requires std::is_same_v<T, Vector3>
    {
        shortestAngles_ = shortest;
        return *this;
    }

    // Known once the tween has begun.
    const T& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }

protected:
    void Begin() override {
        start_ = getter_();
        end_ = IsRelative() ? Math::Add(start_, endInput_) : endInput_;
        change_ = Math::ChangeOf(start_, end_);
        if constexpr (std::is_same_v<T, Vector3>) {
            if (shortestAngles_) {
                change_ = Vector3(Mathf::DeltaAngle(start_.x, end_.x), Mathf::DeltaAngle(start_.y, end_.y),
                                  Mathf::DeltaAngle(start_.z, end_.z));
            }
        }
    }

    void Apply(float eased, int loop) override {
        if constexpr (std::is_same_v<T, Quaternion>) {
            setter_(Math::At(start_, change_, eased));
        } else {
            setter_(Math::At(start_, change_, eased + static_cast<float>(loop)));
        }
    }

    std::optional<float> SpeedBasedDistance() const override {
        if constexpr (std::is_same_v<T, Quaternion>) {
            return Math::Distance(start_, end_);
        } else {
            return Math::Distance(change_);
        }
    }

private:
    using Math = detail::TweenMath<T>;

    Getter getter_;
    Setter setter_;
    T endInput_;
    T start_{};
    T end_{};
    typename Math::Change change_{};
    bool shortestAngles_ = false;
};

} // namespace engine::tween
