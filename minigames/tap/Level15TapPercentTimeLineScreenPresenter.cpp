/*
 * Turns a tap on the lucky bar into a running percentage. BindData resets the state and wires the
 * button; a tap then looks up the arrow's zone in the model, adds its value, animates the slider
 * and reports the total through the model's callback. The bar hides itself after a tap and stays
 * hidden until a level calls SetActiveLuckyBar again.
 */
#include "minigames/tap/Level15TapPercentTimeLineScreenPresenter.h"

#include "engine/math/Rounding.h"
#include "engine/text/Format.h"
#include "engine/tween/Tween.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/SliderTweens.h"
#include "screens/views/PopupInfoAttribute.h"

#include <algorithm>
#include <utility>

namespace minigames {

namespace {
constexpr float kBarSeconds = 1.0f;
}

Level15TapPercentTimeLineScreenPresenter::Level15TapPercentTimeLineScreenPresenter(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ILogService> logService)
    : QentroBasePopupPresenter(std::move(signalBus), std::move(logService)) {}

engine::Task<void> Level15TapPercentTimeLineScreenPresenter::BindData(
    std::shared_ptr<Level15TapPercentTimeLineModel> screenModel) {
    model = std::move(screenModel);
    currentProgressValue = 0;
    auto* view = View();
    view->progressSlider->SetValue(0.0f);
    view->progressSlider->GetSceneObject()->SetActive(model->isDisplayProgressBar);
    // Earlier handlers go first, otherwise a second binding would count one tap twice.
    view->btnClickTimeline->OnClick().Clear();
    view->btnClickTimeline->OnClick().Add([this] { OnClickBtnTimeline(); });
    SetActiveLuckyBar(true);
    co_return;
}

void Level15TapPercentTimeLineScreenPresenter::SetActiveLuckyBar(bool show) { View()->luckyBarLayout->SetActive(show); }

void Level15TapPercentTimeLineScreenPresenter::OnClickBtnTimeline() {
    auto* view = View();
    const auto zone = model->luckyBarValue.find(view->LuckyBarArrow->eLuckyBar);
    // A zone missing from the model's table adds nothing, but the tap is still reported.
    const float value = zone != model->luckyBarValue.end() ? zone->second : 0.0f;
    // The clamp makes the total stop at exactly 100: 90 plus 30 gives 100, not 120.
    currentProgressValue = std::clamp(currentProgressValue + engine::TruncateToInt(value), 0, 100);
    engine::ui::Slider* slider = view->progressSlider.Get();
    engine::ui::Text* text = view->progressTxt.Get();
    auto bar = engine::tween::TweenValue(slider, static_cast<float>(currentProgressValue) / 100.0f, kBarSeconds);
    // The label follows the slider's moving value, not the target, so both count up together.
    bar->OnUpdate.Add([slider, text] {
        // Halves go to the even neighbour.
        text->SetText(engine::Format("{0}%", engine::RoundToInt(slider->Value() * 100.0)));
    });
    // Hidden before the report, because the callback may show the bar again or close this view.
    SetActiveLuckyBar(false);
    if (model->OnClickBtnTimeline) model->OnClickBtnTimeline(currentProgressValue);
}

ENGINE_REGISTER_TYPE(Level15TapPercentTimeLineScreenPresenter, "Lumbrix.") {
    module.Class<Level15TapPercentTimeLineScreenPresenter>(names).Attribute(
        screens::PopupInfoAttribute("Level15TapPercentTimeLinePopupView", true, true, true));
}

} // namespace minigames
