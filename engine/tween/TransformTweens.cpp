/*
 * Creates tweens for transform properties by pairing a getter and a setter lambda over the raw
 * transform pointer. Each factory first passes the pointer through Require. Most then hand the
 * lambdas to Animate, and the punches go through the Punch helper to PunchTween. The lambdas hold
 * no ownership; the transform is given as the bound target, so that the tween ends once it is
 * destroyed.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Animate.h"

namespace engine::tween {

namespace {

template <class T>
T* Require(T* transform) {
    if (transform == nullptr) throw ArgumentNullException("transform");
    return transform;
}

// Shortest changes how the end angles are reached: from 350 to 10 the angle moves by +20 degrees,
// while as written it would move by -340.
std::shared_ptr<ValueTween<Vector3>> Rotate(std::shared_ptr<ValueTween<Vector3>> tween, RotationPath path) {
    tween->WithShortestAngles(path == RotationPath::Shortest);
    return tween;
}

template <class Get, class Set>
std::shared_ptr<PunchTween> Punch(Transform* t, Get get, Set set, const Vector3& punch, float duration, int vibrato,
                                  float elasticity) {
    // Create has already registered the tween, but it plays only from the next pass, so binding it
    // afterwards is early enough. BindTo returns a Tween reference, hence the separate return of
    // the pointer.
    auto tween = PunchTween::Create(get, set, punch, duration, vibrato, elasticity);
    tween->BindTo(t);
    return tween;
}

} // namespace

// Works in world space, so a moving parent does not carry the object along while this tween writes
// it.
std::shared_ptr<ValueTween<Vector3>> TweenPosition(Transform* transform, const Vector3& end, float duration) {
    auto* t = Require(transform);
    return Animate<Vector3>(t, [t] { return t->Position(); }, [t](const Vector3& v) { t->SetPosition(v); }, end, duration);
}

std::shared_ptr<ValueTween<Vector3>> TweenLocalPosition(Transform* transform, const Vector3& end, float duration) {
    auto* t = Require(transform);
    return Animate<Vector3>(t, [t] { return t->LocalPosition(); }, [t](const Vector3& v) { t->SetLocalPosition(v); },
                            end, duration);
}

// The whole vector is read again at each step and only x replaced, so tweens of x, y and z can run
// side by side. If another tween has moved y to 2, writing x = 5 keeps that 2.
std::shared_ptr<ValueTween<float>> TweenLocalX(Transform* transform, float end, float duration) {
    auto* t = Require(transform);
    return Animate<float>(t, [t] { return t->LocalPosition().x; },
                          [t](const float& x) {
                              Vector3 p = t->LocalPosition();
                              p.x = x;
                              t->SetLocalPosition(p);
                          },
                          end, duration);
}

std::shared_ptr<ValueTween<float>> TweenLocalY(Transform* transform, float end, float duration) {
    auto* t = Require(transform);
    return Animate<float>(t, [t] { return t->LocalPosition().y; },
                          [t](const float& y) {
                              // Copying the position once at the start instead would undo every
                              // change made to x and z since.
                              Vector3 p = t->LocalPosition();
                              p.y = y;
                              t->SetLocalPosition(p);
                          },
                          end, duration);
}

std::shared_ptr<ValueTween<float>> TweenLocalZ(Transform* transform, float end, float duration) {
    auto* t = Require(transform);
    return Animate<float>(t, [t] { return t->LocalPosition().z; },
                          [t](const float& z) {
                              Vector3 p = t->LocalPosition();
                              p.z = z;
                              t->SetLocalPosition(p);
                          },
                          end, duration);
}

std::shared_ptr<ValueTween<Vector3>> TweenLocalScale(Transform* transform, const Vector3& end, float duration) {
    auto* t = Require(transform);
    return Animate<Vector3>(t, [t] { return t->LocalScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); }, end,
                            duration);
}

// The null check is left to the vector overload; an end of 2 becomes (2, 2, 2).
std::shared_ptr<ValueTween<Vector3>> TweenLocalScale(Transform* transform, float end, float duration) {
    return TweenLocalScale(transform, Vector3(end, end, end), duration);
}

// The three angles are tweened as plain numbers, which is why the path matters and why a turn
// beyond 180 degrees can be expressed at all.
std::shared_ptr<ValueTween<Vector3>> TweenRotation(Transform* transform, const Vector3& endEuler, float duration,
                                                   RotationPath path) {
    auto* t = Require(transform);
    return Rotate(Animate<Vector3>(t, [t] { return t->EulerAngles(); },
                                   [t](const Vector3& v) { t->SetEulerAngles(v); }, endEuler, duration),
                  path);
}

// The angles are relative to the parent, so turning the parent during the tween still turns the
// object.
std::shared_ptr<ValueTween<Vector3>> TweenLocalRotation(Transform* transform, const Vector3& endEuler, float duration,
                                                        RotationPath path) {
    auto* t = Require(transform);
    return Rotate(Animate<Vector3>(t, [t] { return t->LocalEulerAngles(); },
                                   [t](const Vector3& v) { t->SetLocalEulerAngles(v); }, endEuler, duration),
                  path);
}

// Tweens a progress from 0 to 1 and rebuilds the rotation from the start at each step, so rounding
// does not build up. Interpolating between two quaternions could not show a full turn, as both
// ends would be the same rotation.
std::shared_ptr<ValueTween<float>> TweenRotateBy(Transform* transform, const Vector3& byEuler, float duration) {
    auto* t = Require(transform);
    // The start rotation is read with the start value, at the first update after the delay.
    auto start = std::make_shared<Quaternion>();
    return Animate<float>(
        t,
        [t, start] {
            *start = t->Rotation();
            return 0.0f;
        },
        [t, start, byEuler](const float& progress) { t->SetRotation(Quaternion::Euler(byEuler * progress) * *start); },
        1.0f, duration);
}

// A RectTransform is bound just like a plain transform; only the value type differs.
std::shared_ptr<ValueTween<Vector2>> TweenAnchoredPosition(RectTransform* transform, const Vector2& end, float duration) {
    auto* t = Require(transform);
    return Animate<Vector2>(t, [t] { return t->AnchoredPosition(); },
                            [t](const Vector2& v) { t->SetAnchoredPosition(v); }, end, duration);
}

std::shared_ptr<ValueTween<Vector2>> TweenSizeDelta(RectTransform* transform, const Vector2& end, float duration) {
    auto* t = Require(transform);
    return Animate<Vector2>(t, [t] { return t->SizeDelta(); }, [t](const Vector2& v) { t->SetSizeDelta(v); }, end,
                            duration);
}

// Each step writes the start plus an offset, so another tween moving the same position meanwhile
// is overwritten, not added to.
std::shared_ptr<PunchTween> PunchPosition(Transform* transform, const Vector3& punch, float duration, int vibrato,
                                          float elasticity) {
    auto* t = Require(transform);
    return Punch(t, [t] { return t->Position(); }, [t](const Vector3& v) { t->SetPosition(v); }, punch, duration,
                 vibrato, elasticity);
}

std::shared_ptr<PunchTween> PunchScale(Transform* transform, const Vector3& punch, float duration, int vibrato,
                                       float elasticity) {
    auto* t = Require(transform);
    return Punch(t, [t] { return t->LocalScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); }, punch, duration,
                 vibrato, elasticity);
}

// The punch is in degrees and added to each Euler angle separately, with no wrapping to the
// shorter way.
std::shared_ptr<PunchTween> PunchRotation(Transform* transform, const Vector3& punch, float duration, int vibrato,
                                          float elasticity) {
    auto* t = Require(transform);
    return Punch(t, [t] { return t->LocalEulerAngles(); }, [t](const Vector3& v) { t->SetLocalEulerAngles(v); },
                 punch, duration, vibrato, elasticity);
}

} // namespace engine::tween
