#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>

namespace engine::tween {

// A kick away from the start value and back: vibrato swings over the duration, shrinking to
// nothing at the end, so the value ends where it started. The swings toward the punch go the
// whole (shrinking) way; those back past the start go elasticity (0..1) of it. Vibrato 0 is one
// kick without swings: out to the punch and back. Linear unless an ease is set.
class PunchTween final : public Tween {
    struct Key {};

public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(const Vector3&)>;

    // Playing from the next tween pass. vibrato >= 0; elasticity is clamped to 0..1.
    static std::shared_ptr<PunchTween> Create(Getter getter, Setter setter, const Vector3& punch, float duration,
                                              int vibrato = 10, float elasticity = 1.0f);
    PunchTween(Key, Getter getter, Setter setter, const Vector3& punch, float duration, int vibrato, float elasticity);

    // The offset from the start at progress t (0..1).
    Vector3 OffsetAt(float t) const;

protected:
    void Begin() override { start_ = getter_(); }
    void Apply(float eased, int loop) override;

private:
    Getter getter_;
    Setter setter_;
    Vector3 punch_;
    Vector3 start_;
    int vibrato_;
    float elasticity_;
};

} // namespace engine::tween
