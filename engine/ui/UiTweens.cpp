/*
 * Builds tweens for UI components by handing Animate a getter, a setter, an end value and a
 * duration. Each function checks its target first, then gives the same raw pointer to the lambdas
 * that use it and to Animate, which ties the tween to the component. The counters differ from the
 * property tweens: their getter returns a fixed start, and their setter writes formatted text.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/Exceptions.h"
#include "engine/text/Format.h"
#include "engine/tween/Animate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <utility>

namespace engine::tween {

namespace {

// Hands the target back so that check and use fit in one line. A null target throws in the
// caller's own call, before a lambda has captured it.
template <class T>
T* Require(T* target, const char* name) {
    if (target == nullptr) throw ArgumentNullException(name);
    return target;
}

} // namespace

std::shared_ptr<ValueTween<float>> TweenFade(ui::CanvasGroup* group, float end, float duration) {
    auto* g = Require(group, "group");
    return Animate<float>(g, [g] { return g->alpha; }, [g](const float& a) { g->alpha = a; }, end, duration);
}

std::shared_ptr<ValueTween<float>> TweenFade(ui::Graphic* graphic, float end, float duration) {
    auto* g = Require(graphic, "graphic");
    return Animate<float>(g, [g] { return g->GetColor().a; },
                          [g](const float& a) {
                              // The colour is read afresh at each step, so a change to r, g or b
                              // made while the fade runs is kept.
                              Color c = g->GetColor();
                              c.a = a;
                              g->SetColor(c);
                          },
                          end, duration);
}

std::shared_ptr<ValueTween<Color>> TweenColor(ui::Graphic* graphic, const Color& end, float duration) {
    auto* g = Require(graphic, "graphic");
    return Animate<Color>(g, [g] { return g->GetColor(); }, [g](const Color& c) { g->SetColor(c); }, end, duration);
}

std::shared_ptr<ValueTween<float>> TweenFillAmount(ui::Image* image, float end, float duration) {
    auto* i = Require(image, "image");
    return Animate<float>(i, [i] { return i->FillAmount(); }, [i](const float& v) { i->SetFillAmount(v); }, end,
                          duration);
}

std::shared_ptr<ValueTween<int>> TweenCounter(ui::Text* text, int from, int to, float duration, std::string format) {
    auto* t = Require(text, "text");
    // The start comes from the argument, whatever the text shows at the time. The format is moved
    // into the setter because the setter outlives this call.
    return Animate<int>(t, [from] { return from; },
                        [t, format = std::move(format)](const int& v) { t->SetText(Format(format, v)); }, to, duration);
}

std::shared_ptr<ValueTween<float>> TweenCounter(ui::Text* text, float from, float to, float duration,
                                                std::string format) {
    auto* t = Require(text, "text");
    return Animate<float>(t, [from] { return from; },
                          [t, format = std::move(format)](const float& v) { t->SetText(Format(format, v)); }, to,
                          duration);
}

} // namespace engine::tween
