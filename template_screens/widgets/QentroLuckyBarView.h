#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <memory>

namespace template_screens {

// A pointer swinging back and forth along a bar; the coin amount is largest at the centre and
// smallest at both ends, taken to a multiple of the interval.
class QentroLuckyBarView : public engine::Component {
public:
    void BindData(float minCoin, float maxCoin, float coinUpdateInterval, engine::tween::Ease ease);
    void Pause();
    void Resume();
    void Dispose();
    float Coin() const { return coin; }

    // The amount at pointer value v of the swing from start to end. An interval of 0 or less
    // keeps the exact amount; an empty swing is all centre.
    static float CoinAt(float v, float start, float end, float minCoin, float maxCoin, float coinUpdateInterval);

protected:
    engine::Ref<engine::ui::Slider> pointer;
    // May be absent.
    engine::Ref<engine::ui::Text> txtCoin;
    float duration = 1.0f;
    engine::Vector2 sliderRange{0.0f, 1.0f};

private:
    std::shared_ptr<engine::tween::Tween> sliderTweener;
    float coin = 0.0f;

    BOOST_DESCRIBE_CLASS(QentroLuckyBarView, (engine::Component), (), (), (pointer, txtCoin, duration, sliderRange))
};

} // namespace template_screens
