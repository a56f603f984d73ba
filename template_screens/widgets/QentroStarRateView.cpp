/*
 * Plays a star rating as a coroutine: it first shows each position unlit, then goes through them
 * in order, setting the on/off pair and starting the star's tweens after each delay.
 */
#include "template_screens/widgets/QentroStarRateView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/TransformTweens.h"
#include "engine/types/RegisterType.h"

#include <chrono>
#include <cstddef>

namespace template_screens {

engine::Task<void> QentroStarRateView::SetStarRate(int rate) {
    const engine::Ref<QentroStarRateView> self(this);
    for (const auto& star : StarOnList) {
        star->SetActive(false);
        star->GetTransform()->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    }
    for (const auto& star : StarOffList) star->SetActive(true);
    for (std::size_t i = 0; i < StarOnList.size(); ++i) {
        co_await engine::Delay(std::chrono::duration<float>(timeDelay));
        // The view went with its screen.
        if (!self) co_return;
        // With rate 2 and three positions, indexes 0 and 1 light up and 2 stays unlit. A rate of 0
        // or less lights none, and one above the list size lights them all.
        const bool lit = static_cast<int>(i) < rate;
        auto* star = StarOnList[i]->GetTransform();
        StarOnList[i]->SetActive(lit);
        // A full turn, so the star ends at the angle it started from.
        engine::tween::TweenRotateBy(star, engine::Vector3(0.0f, 0.0f, -360.0f), timeAnimStar)
            ->WithEase(engine::tween::Ease::OutBack);
        engine::tween::TweenLocalScale(star, 1.0f, timeAnimStar)->WithEase(engine::tween::Ease::OutBack);
        // at() throws if StarOffList is shorter than StarOnList.
        StarOffList.at(i)->SetActive(!lit);
    }
}

ENGINE_REGISTER_TYPE(QentroStarRateView, "Qentro.") {
    engine::content::RegisterComponent<QentroStarRateView>(module, names).Base<engine::Component>();
}

} // namespace template_screens
