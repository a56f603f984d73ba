#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/types/Describe.h"

#include <boost/describe/enum.hpp>

#include <memory>

namespace engine::tween {

// What a TweenAnimation moves on its own object's transform.
enum class TweenProperty { LocalPosition, LocalRotation, LocalScale };
BOOST_DESCRIBE_ENUM(TweenProperty, LocalPosition, LocalRotation, LocalScale)

// A tween set in a document: its object's property from where it stands to `end` (Euler degrees
// for a rotation) over `duration` seconds with its ease and loops (-1 endless), played at Start
// when playOnStart. Dies with its object.
class TweenAnimation : public Component {
public:
    // Starts again from the property's current value; a running tween is killed first.
    void Play();
    // Ends the tween where it is; nothing when none runs.
    void Kill();
    bool IsPlaying() const { return tween_ != nullptr && tween_->IsPlaying(); }

    TweenProperty property = TweenProperty::LocalRotation;
    Vector3 end{0, 0, 0};
    float duration = 1.0f;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool playOnStart = true;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Tween> tween_;

    BOOST_DESCRIBE_CLASS(TweenAnimation, (Component), (property, end, duration, ease, loops, loopType, playOnStart), (),
                         ())
};

} // namespace engine::tween
