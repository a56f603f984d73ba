#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/ValueTween.h"

#include <memory>

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

namespace engine::tween {

// How an Euler rotation tween turns: each angle the shorter way round (350 to 10 passes 0), or
// from the start angles to the end angles as written (a spin by -360 turns once).
enum class RotationPath { Shortest, AsWritten };

// Property tweens of the engine's transforms, bound to the transform (they die with its object).
// A null transform: ArgumentNullException. Durations in seconds.
std::shared_ptr<ValueTween<Vector3>> TweenPosition(Transform* transform, const Vector3& end, float duration);
std::shared_ptr<ValueTween<Vector3>> TweenLocalPosition(Transform* transform, const Vector3& end, float duration);
// One coordinate of the local position; the others are left as they are at each step.
std::shared_ptr<ValueTween<float>> TweenLocalX(Transform* transform, float end, float duration);
std::shared_ptr<ValueTween<float>> TweenLocalY(Transform* transform, float end, float duration);
std::shared_ptr<ValueTween<float>> TweenLocalZ(Transform* transform, float end, float duration);
std::shared_ptr<ValueTween<Vector3>> TweenLocalScale(Transform* transform, const Vector3& end, float duration);
// To the uniform scale (end, end, end).
std::shared_ptr<ValueTween<Vector3>> TweenLocalScale(Transform* transform, float end, float duration);
// Euler angles in degrees.
std::shared_ptr<ValueTween<Vector3>> TweenRotation(Transform* transform, const Vector3& endEuler, float duration,
                                                   RotationPath path = RotationPath::Shortest);
std::shared_ptr<ValueTween<Vector3>> TweenLocalRotation(Transform* transform, const Vector3& endEuler, float duration,
                                                        RotationPath path = RotationPath::Shortest);
// Turns by the Euler angles about the world axes, on top of the rotation the tween starts from:
// no shortest way, so a turn by (0, 0, -360) spins once. The tweened value is the progress 0..1
// (past 1 on incremental loops, which keep turning).
std::shared_ptr<ValueTween<float>> TweenRotateBy(Transform* transform, const Vector3& byEuler, float duration);
std::shared_ptr<ValueTween<Vector2>> TweenAnchoredPosition(RectTransform* transform, const Vector2& end, float duration);
std::shared_ptr<ValueTween<Vector2>> TweenSizeDelta(RectTransform* transform, const Vector2& end, float duration);

// Punches (see PunchTween): world position, local scale, local Euler angles.
std::shared_ptr<PunchTween> PunchPosition(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                                          float elasticity = 1.0f);
std::shared_ptr<PunchTween> PunchScale(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                                       float elasticity = 1.0f);
std::shared_ptr<PunchTween> PunchRotation(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                                          float elasticity = 1.0f);

} // namespace engine::tween
