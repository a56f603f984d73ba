/*
 * Drives an endless tween of one value between the two ends of sliderRange, moving the pointer and
 * working out the coin amount on each update. BindData starts the swing, Pause and Resume hold and
 * continue it, and Dispose ends it. They share sliderTweener, so the last three do nothing before
 * the first BindData.
 */
#include "template_screens/widgets/QentroLuckyBarView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/math/Rounding.h"
#include "engine/text/Format.h"
#include "engine/tween/Animate.h"
#include "engine/types/RegisterType.h"

#include <cmath>

namespace template_screens {

float QentroLuckyBarView::CoinAt(float v, float start, float end, float minCoin, float maxCoin, float coinUpdateInterval) {
    const float mid = (start + end) / 2.0f;
    const float halfRange = (end - start) / 2.0f;
    // An empty swing never leaves its centre (and would divide by zero).
    if (halfRange == 0.0f) return maxCoin;
    // With start 0, end 1, minCoin 10 and maxCoin 50, v = 0.25 gives 50 - 40 * 0.25 / 0.5 = 30. An
    // interval of 20 then turns 30 / 20 = 1.5 into 2 steps, so 40.
    const float amount = maxCoin - (maxCoin - minCoin) * std::fabs(v - mid) / halfRange;
    if (coinUpdateInterval <= 0.0f) return amount;
    return static_cast<float>(engine::RoundToEven(amount / coinUpdateInterval)) * coinUpdateInterval;
}

void QentroLuckyBarView::BindData(float minCoin, float maxCoin, float coinUpdateInterval, engine::tween::Ease ease) {
    // Kills the earlier swing first, so a second call doesn't leave two tweens driving one
    // pointer.
    Dispose();
    const float start = sliderRange.x;
    const float end = sliderRange.y;
    sliderTweener = engine::tween::AnimateFloat(start, end, duration, [=, this](float v) {
        pointer->SetValue(v);
        coin = CoinAt(v, start, end, minCoin, maxCoin, coinUpdateInterval);
        if (auto* text = txtCoin.TryGet()) text->SetText(engine::Format("+{0:N0}", coin));
    });
    sliderTweener->BindTo(this);
    sliderTweener->WithEase(ease).WithLoops(-1, engine::tween::LoopType::Yoyo);
}

void QentroLuckyBarView::Pause() {
    if (sliderTweener) sliderTweener->Pause();
}

void QentroLuckyBarView::Resume() {
    if (sliderTweener) sliderTweener->Play();
}

void QentroLuckyBarView::Dispose() {
    if (sliderTweener) sliderTweener->Kill();
    sliderTweener.reset();
}

ENGINE_REGISTER_TYPE(QentroLuckyBarView, "Qentro.") {
    engine::content::RegisterComponent<QentroLuckyBarView>(module, names).Base<engine::Component>();
}

} // namespace template_screens
