/*
 * Decides the level with one tap. The end of the intro opens the lucky bar, built from level 15's
 * model and presenter with the percentage bar off. The presenter counts from 0, so the first tap
 * reports the zone's own value, and that number picks the ending before the popup is closed.
 */
#include "minigames/tap/Level24TapPercentTimeline.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/log/Log.h"
#include "engine/types/RegisterType.h"
#include "minigames/tap/Level15TapPercentTimeLineScreenPresenter.h"
#include "screens/manager/IScreenManager.h"

#include <string>
#include <utility>

namespace minigames {

void Level24TapPercentTimeline::OnTimelineFinish() {
    if (presenter != nullptr) {
        presenter->SetActiveLuckyBar(true);
        return;
    }
    OpenLuckyBar(engine::Ref<Level24TapPercentTimeline>(this)).Forget();
}

engine::Task<void> Level24TapPercentTimeline::OpenLuckyBar(engine::Ref<Level24TapPercentTimeline> self) {
    auto model = std::make_shared<Level15TapPercentTimeLineModel>();
    // The Ref lets a tap that comes after the level's destruction fall through without effect.
    model->OnClickBtnTimeline = [self](int value) {
        if (self) self->OnClickBtnTimeline(value);
    };
    // The zone values are not set here, so the model's own table applies.
    model->isDisplayProgressBar = false;
    auto screens = self->screenManager;
    auto opened = co_await screens->OpenScreen<Level15TapPercentTimeLineScreenPresenter>(std::move(model));
    // Destroyed while the screen was opening: the popup is closed here, as self can no longer take
    // it.
    if (!self) {
        if (opened) opened->CloseView();
        co_return;
    }
    self->presenter = std::move(opened);
}

void Level24TapPercentTimeline::OnClickBtnTimeline(int value) {
    if (loopTimeline) loopTimeline->GetSceneObject()->SetActive(false);
    engine::Log::Info("Lucky bar value: " + std::to_string(value));
    // The ending is chosen by number, not by zone: 20 and 10 lose, another value such as 30 wins.
    // A change to the zone values has to be matched here.
    engine::Ref<engine::anim::PlayableDirector> ending = (value == 20 || value == 10) ? loseTimeline : winTimeline;
    if (ending) {
        ending->GetSceneObject()->SetActive(true);
        ending->Play();
    }
    if (presenter != nullptr) presenter->CloseView();
}

ENGINE_REGISTER_TYPE(Level24TapPercentTimeline, "Lumbrix.") {
    engine::content::RegisterComponent<Level24TapPercentTimeline>(module, names)
        .Base<game::BaseActionGameplayController>()
        .Operation("OnTimelineFinish", &Level24TapPercentTimeline::OnTimelineFinish);
    engine::di::Injectable<Level24TapPercentTimeline>();
}

} // namespace minigames
