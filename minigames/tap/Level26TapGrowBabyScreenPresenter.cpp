/*
 * Shows the progress of the tapping as a ring and passes each tap on to the level. BindData
 * empties the ring and wires the button; BindCirclePos, called by the level once the screen is
 * open, moves the ring over the baby. The screen does not decide when the level is won: it fills
 * the ring by the model's step, and the level keeps its own count.
 */
#include "minigames/tap/Level26TapGrowBabyScreenPresenter.h"

#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "engine/tween/Tween.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/UiTweens.h"
#include "screens/views/PopupInfoAttribute.h"

#include <string>
#include <utility>

namespace minigames {

namespace {
constexpr float kFillSeconds = 0.2f;

std::string Text(const engine::Vector3& v) { return engine::Format("({0:F2}, {1:F2}, {2:F2})", v.x, v.y, v.z); }
} // namespace

Level26TapGrowBabyScreenPresenter::Level26TapGrowBabyScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                                                     std::shared_ptr<foundation::ILogService> logService)
    : QentroBasePopupPresenter(std::move(signalBus), std::move(logService)) {}

engine::Task<void> Level26TapGrowBabyScreenPresenter::BindData(std::shared_ptr<Level26TapGrowBabyModel> screenModel) {
    model = std::move(screenModel);
    View()->imgGrow->SetFillAmount(0.0f);
    auto& clicked = View()->btnClickTimeline->OnClick();
    // Without this, binding the screen again would add a second handler and double each tap.
    clicked.Clear();
    clicked.Add([this] { OnClickGrowBtn(); });
    co_return;
}

void Level26TapGrowBabyScreenPresenter::BindCirclePos(engine::Transform* babyTransform, engine::Camera* levelCamera) {
    // A circlePos of zero means the ring is not placed yet. A call without a baby or camera leaves
    // it at zero, so a later call can still place the ring.
    if (!(circlePos == engine::Vector3{0, 0, 0}) || babyTransform == nullptr || levelCamera == nullptr) return;
    const engine::Vector3 point = levelCamera->WorldToScreenPoint(babyTransform->Position());
    engine::Log::Info("Circle pos: " + Text(point) + ", child pos: " + Text(babyTransform->Position()));
    // The camera's screen point is used unconverted as the ring's position, which relies on this
    // screen lying on the overlay.
    View()->circleTransform->SetPosition(point);
    circlePos = point;
}

void Level26TapGrowBabyScreenPresenter::OnClickGrowBtn() {
    engine::ui::Image* ring = View()->imgGrow.Get();
    // The step is in blend shape weight out of 100, the fill runs from 0 to 1: a step of 10 adds
    // 0.1. The tween is not awaited, so the tap is reported at once.
    engine::tween::TweenFillAmount(ring, ring->FillAmount() + model->babyGrowProgress / 100.0f, kFillSeconds)
        ->WithEase(engine::tween::Ease::Linear);
    if (model->OnClickBtnTimeline) model->OnClickBtnTimeline();
}

ENGINE_REGISTER_TYPE(Level26TapGrowBabyScreenPresenter, "Lumbrix.") {
    module.Class<Level26TapGrowBabyScreenPresenter>(names).Attribute(
        screens::PopupInfoAttribute("Level26TapGrowBabyScreenView", true, true, true));
}

} // namespace minigames
