/*
 * Plays a damped sine around a start value: Begin reads the start through the getter, and Apply
 * writes start plus OffsetAt through the setter.
 */
#include "engine/tween/PunchTween.h"

#include "engine/core/Exceptions.h"
#include "engine/math/Mathf.h"

#include <cmath>
#include <string>

namespace engine::tween {

std::shared_ptr<PunchTween> PunchTween::Create(Getter getter, Setter setter, const Vector3& punch, float duration,
                                               int vibrato, float elasticity) {
    auto tween = std::make_shared<PunchTween>(Key{}, std::move(getter), std::move(setter), punch, duration, vibrato,
                                              elasticity);
    Register(tween);
    return tween;
}

PunchTween::PunchTween(Key, Getter getter, Setter setter, const Vector3& punch, float duration, int vibrato,
                       float elasticity)
    : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), punch_(punch), vibrato_(vibrato),
      elasticity_(Mathf::Clamp01(elasticity)) {
    // The members are tested, not the parameters, which have already been moved from.
    if (!getter_) throw ArgumentNullException("getter");
    if (!setter_) throw ArgumentNullException("setter");
    if (vibrato < 0) throw ArgumentOutOfRangeException("vibrato", std::to_string(vibrato));
    ease_ = Ease::Linear;
}

Vector3 PunchTween::OffsetAt(float t) const {
    t = Mathf::Clamp01(t);
    if (vibrato_ == 0) return punch_ * std::sin(Mathf::PI * t);
    float swing = std::sin(2.0f * Mathf::PI * static_cast<float>(vibrato_) * t);
    if (swing < 0.0f) swing *= elasticity_;
    return punch_ * ((1.0f - t) * swing);
}

// Writes an absolute value from the stored start, so offsets do not add up over steps or loops.
void PunchTween::Apply(float eased, int /*loop*/) { setter_(start_ + OffsetAt(eased)); }

} // namespace engine::tween
