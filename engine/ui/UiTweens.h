#pragma once

#include "engine/math/Color.h"
#include "engine/tween/ValueTween.h"

#include <memory>
#include <string>

namespace engine::ui {
class CanvasGroup;
class Graphic;
class Image;
class Text;
} // namespace engine::ui

namespace engine::tween {

// Property tweens of UI components, each bound to its component (it dies with it). A null target:
// ArgumentNullException. Durations in seconds.

// The group's alpha.
std::shared_ptr<ValueTween<float>> TweenFade(ui::CanvasGroup* group, float end, float duration);
// The graphic's colour alpha; r, g and b are left as they are at each step.
std::shared_ptr<ValueTween<float>> TweenFade(ui::Graphic* graphic, float end, float duration);
std::shared_ptr<ValueTween<Color>> TweenColor(ui::Graphic* graphic, const Color& end, float duration);
// The image's fill amount (the image clamps it into 0..1).
std::shared_ptr<ValueTween<float>> TweenFillAmount(ui::Image* image, float end, float duration);
// A counter shown in the text, from `from` to `to`, each step written through engine::Format
// with the value as {0} ("{0}", "{0:N0}", "x{0}", "{0:F1}"). The integer form rounds halves to
// the even neighbour.
std::shared_ptr<ValueTween<int>> TweenCounter(ui::Text* text, int from, int to, float duration,
                                              std::string format = "{0}");
std::shared_ptr<ValueTween<float>> TweenCounter(ui::Text* text, float from, float to, float duration,
                                                std::string format);

} // namespace engine::tween
