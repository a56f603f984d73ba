/*
 * Drives the rate popup from star taps to the store review. Button listeners are connected when
 * the view is ready, while binding puts the stars and the yes button back to their hidden state. A
 * star tap stores the count that the yes handler later compares with the number of star buttons,
 * so the stored count, not the pictures, decides whether the review is launched.
 */
#include "template_screens/rate/QentroRateGamePopupPresenter.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/types/RegisterType.h"
#include "screens/views/PopupInfoAttribute.h"

#include <cstddef>
#include <utility>

namespace template_screens {

QentroRateGamePopupPresenter::QentroRateGamePopupPresenter(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ILogService> logger,
    std::shared_ptr<game_template::QentroStoreRatingHandler> storeRatingHandler)
    : QentroBasePopupPresenter(std::move(signalBus), std::move(logger)),
      storeRatingHandler(std::move(storeRatingHandler)) {}

void QentroRateGamePopupPresenter::OnViewReady() {
    QentroBasePopupPresenter::OnViewReady();
    auto* view = View();
    const auto weak = weak_from_this();
    // The view may outlive this presenter: a tap then reaches nothing.
    view->yesButton.Get()->OnClick().Add([weak, this] {
        if (auto alive = weak.lock()) OnClickYes();
    });
    view->laterButton.Get()->OnClick().Add([weak, this] {
        if (auto alive = weak.lock()) OnClickLater();
    });
    // Each star keeps its own position.
    for (std::size_t i = 0; i < view->starButtons.size(); ++i) {
        // The index is captured by value and shifted to a count, so the first star gives 1. The
        // yes button stays hidden until a star has been tapped, which means a yes tap follows a
        // choice.
        view->starButtons[i].Get()->OnClick().Add([weak, this, count = static_cast<int>(i) + 1] {
            auto alive = weak.lock();
            if (alive == nullptr || !HasLiveView()) return;
            View()->yesButton.Get()->GetSceneObject()->SetActive(true);
            OnClickStar(count);
        });
    }
    YesButtonAnimation();
}

engine::Task<void> QentroRateGamePopupPresenter::BindData() {
    SetLastStarCount(0);
    auto* view = View();
    view->yesButton.Get()->GetSceneObject()->SetActive(false);
    for (const auto& star : view->starImages) {
        if (auto* image = star.TryGet()) {
            // A tween still running from an earlier tap would scale the picture up again after the
            // reset, so it is killed before the scale is set to zero.
            engine::tween::TweenManager::Current().KillTarget(image->GetTransform());
            image->GetTransform()->SetLocalScale(engine::Vector3::Zero());
        }
    }
    co_return;
}

void QentroRateGamePopupPresenter::OnClickStar(int count) {
    SetLastStarCount(count);
    const int stars = static_cast<int>(View()->starButtons.size());
    // With 5 stars and a count of 3, indices 0 to 2 grow and 3 to 4 shrink, so a lower second
    // choice also puts out the stars above it.
    for (int index = 0; index < count; ++index) StarAnimation(index, true);
    for (int index = count; index < stars; ++index) StarAnimation(index, false);
}

void QentroRateGamePopupPresenter::StarAnimation(int index, bool willActive) {
    auto* view = View();
    // Buttons and pictures are separate lists that may differ in length; an index outside either
    // one, or a star without a picture, is skipped.
    if (index < 0 || index >= static_cast<int>(view->starButtons.size()) ||
        index >= static_cast<int>(view->starImages.size())) {
        return;
    }
    auto* image = view->starImages[static_cast<std::size_t>(index)].TryGet();
    if (image == nullptr) return;
    engine::Transform* star = image->GetTransform();
    // A newer tap decides: the tween of an earlier one would otherwise end later and win.
    engine::tween::TweenManager::Current().KillTarget(star);
    if (willActive) {
        engine::tween::TweenLocalScale(star, 1.0f, 0.5f)
            ->WithEase(engine::tween::Ease::OutElastic)
            .WithTime(engine::tween::TweenTime::Unscaled);
    } else {
        engine::tween::TweenLocalScale(star, 0.0f, 0.3f)
            ->WithEase(engine::tween::Ease::OutCirc)
            .WithTime(engine::tween::TweenTime::Unscaled);
    }
}

void QentroRateGamePopupPresenter::YesButtonAnimation() {
    engine::Transform* yes = View()->yesButton.Get()->GetTransform();
    // The scale starts from one so that the endless yoyo swings between 1 and 1.1.
    yes->SetLocalScale(engine::Vector3::One());
    engine::tween::TweenLocalScale(yes, 1.1f, 1.0f)
        ->WithEase(engine::tween::Ease::Linear)
        .WithLoops(-1, engine::tween::LoopType::Yoyo)
        .WithTime(engine::tween::TweenTime::Unscaled);
}

void QentroRateGamePopupPresenter::OnClickYes() {
    // With 5 star buttons, only a count of 5 launches the review; 4 or fewer just closes the
    // popup.
    if (LastStarCount() == static_cast<int>(View()->starButtons.size())) storeRatingHandler->LaunchStoreRating();
    CloseView();
}

void QentroRateGamePopupPresenter::OnClickLater() { CloseView(); }

ENGINE_REGISTER_TYPE(QentroRateGamePopupPresenter, "Qentro.") {
    module.Class<QentroRateGamePopupPresenter>(names).Attribute(
        screens::PopupInfoAttribute("QentroRateGamePopupView", true, true, false));
    engine::di::Injectable<QentroRateGamePopupPresenter>();
}

} // namespace template_screens
