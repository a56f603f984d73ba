/*
 * Runs the rounds between timeline ends and lucky-bar taps. The end of a timeline opens the lucky
 * bar or shows it again; a tap comes back through the model's callback, which stores the
 * percentage and plays the loop timeline. At 100 the next timeline end switches the loop off and
 * the outro on. A separate path fills the option popup from a finished choice timeline. Both
 * presenters are kept for reuse and closed on a win or on destruction.
 */
#include "minigames/tap/Level15TapPercentTimelineController.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "game/controllers/BaseTimelineGameplayController.h"
#include "game/screens/SelectOptionPopupModel.h"
#include "game/screens/SelectOptionPopupPresenter.h"
#include "minigames/tap/Level15TapPercentTimeLineScreenPresenter.h"
#include "screens/manager/IScreenManager.h"

#include <utility>

namespace minigames {

void Level15TapPercentTimelineController::OnTimelineFinish() {
    // An exact comparison is enough because the presenter clamps its total: three taps of 30 give
    // 90, and a fourth gives 100. This test comes before the presenter's, so the bar does not
    // return once the outro starts.
    if (currentProgress == 100) {
        if (loopTimeline) loopTimeline->GetSceneObject()->SetActive(false);
        if (outTroTimeline) outTroTimeline->GetSceneObject()->SetActive(true);
        return;
    }
    if (presenter != nullptr) {
        presenter->SetActiveLuckyBar(true);
        return;
    }
    OpenLuckyBar(engine::Ref<Level15TapPercentTimelineController>(this)).Forget();
}

// Static, with a Ref in place of this, because the controller can be destroyed while the screen is
// still opening; the Ref then tests false.
engine::Task<void> Level15TapPercentTimelineController::OpenLuckyBar(engine::Ref<Level15TapPercentTimelineController> self) {
    auto model = std::make_shared<Level15TapPercentTimeLineModel>();
    model->OnClickBtnTimeline = [self](int value) {
        // The popup can outlive the level, so a late tap is dropped.
        if (self) self->OnClickBtnTimeline(value);
    };
    model->luckyBarValue = self->luckyBarValue;
    model->isDisplayProgressBar = true;
    auto screens = self->screenManager;
    auto opened = co_await screens->OpenScreen<Level15TapPercentTimeLineScreenPresenter>(std::move(model));
    // The level went away during the wait. No member holds this popup yet, so OnDestroy could not
    // close it and it has to be closed here.
    if (!self) {
        if (opened) opened->CloseView();
        co_return;
    }
    self->presenter = std::move(opened);
}

void Level15TapPercentTimelineController::OnClickBtnTimeline(int value) {
    if (loopTimeline) loopTimeline->Play();
    // The value is the running total from the presenter, not this tap's share, so it replaces the
    // old one.
    currentProgress = value;
}

void Level15TapPercentTimelineController::OnTimelineFinishWithModel(game::AutoDeactiveTimelineWithModel* model) {
    if (model == nullptr) return;
    auto options = std::make_shared<game::SelectOptionPopupModel>();
    options->listOptionModel = game::BaseTimelineGameplayController::Options(*model);
    // An option popup that is already there gets the new list; a second one is not opened over it.
    if (optionPresenter != nullptr) {
        optionPresenter->RebindGridAdapter(std::move(options));
        return;
    }
    OpenOptions(engine::Ref<Level15TapPercentTimelineController>(this), std::move(options)).Forget();
}

engine::Task<void> Level15TapPercentTimelineController::OpenOptions(engine::Ref<Level15TapPercentTimelineController> self,
                                                                    std::shared_ptr<game::SelectOptionPopupModel> options) {
    auto screens = self->screenManager;
    auto opened = co_await screens->OpenScreen<game::SelectOptionPopupPresenter, game::SelectOptionPopupModel>(
        std::move(options));
    // The same check as in OpenLuckyBar: a popup that arrives after the level is gone is closed at
    // once.
    if (!self) {
        if (opened) opened->CloseView();
        co_return;
    }
    self->optionPresenter = std::move(opened);
}

engine::Task<void> Level15TapPercentTimelineController::WinLevel() {
    ClosePopups();
    co_await BaseActionGameplayController::WinLevel();
}

void Level15TapPercentTimelineController::ClosePopups() {
    // Either popup may never have been opened, since each is created on first need.
    if (presenter != nullptr) presenter->CloseView();
    if (optionPresenter != nullptr) optionPresenter->CloseView();
}

void Level15TapPercentTimelineController::OnDestroy() {
    ClosePopups();
    BaseActionGameplayController::OnDestroy();
}

ENGINE_REGISTER_TYPE(Level15TapPercentTimelineController, "Lumbrix.") {
    engine::content::RegisterComponent<Level15TapPercentTimelineController>(module, names)
        .Base<game::BaseActionGameplayController>()
        .Operation("OnTimelineFinish", &Level15TapPercentTimelineController::OnTimelineFinish)
        .Operation("OnTimelineFinishWithModel", &Level15TapPercentTimelineController::OnTimelineFinishWithModel);
    engine::di::Injectable<Level15TapPercentTimelineController>();
}

} // namespace minigames
