/*
 * Turns a finished timeline into a choice popup and keeps hold of the popup's presenter.
 * OnTimelineFinish builds a new popup model each time, and the stored presenter decides whether
 * that model is rebound or a popup is opened. OpenPopup stores the presenter once the opening has
 * finished, and DestroyLevel closes the view through it.
 */
#include "game/controllers/BaseTimelineGameplayController.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"

namespace game {

engine::Task<void> BaseTimelineGameplayController::DestroyLevel() {
    if (presenter != nullptr) presenter->CloseView();
    co_return;
}

std::vector<SelectOptionItemModelPtr> BaseTimelineGameplayController::Options(const AutoDeactiveTimelineWithModel& model) {
    std::vector<SelectOptionItemModelPtr> options;
    options.reserve(model.listModel.size());
    // Each entry yields a new model in list order, so three entries give three models.
    for (const auto& option : model.listModel) options.push_back(std::make_shared<SelectOptionItemModel>(option));
    return options;
}

void BaseTimelineGameplayController::OnTimelineFinish(AutoDeactiveTimelineWithModel* model) {
    if (model == nullptr) return;
    auto popupModel = std::make_shared<SelectOptionPopupModel>();
    popupModel->listOptionModel = Options(*model);
    if (presenter != nullptr) {
        presenter->RebindGridAdapter(std::move(popupModel));
        return;
    }
    // The finish action is copied into the callback, which therefore does not refer back to the
    // model pointer.
    popupModel->OnFinishClicked = [finish = model->FinishAction] { finish.Invoke(); };
    OpenPopup(engine::Ref<BaseTimelineGameplayController>(this), screenManager, std::move(popupModel)).Forget();
}

engine::Task<void> BaseTimelineGameplayController::OpenPopup(engine::Ref<BaseTimelineGameplayController> self,
                                                             std::shared_ptr<screens::IScreenManager> screenManager,
                                                             std::shared_ptr<SelectOptionPopupModel> model) {
    auto open = screenManager->OpenScreen<SelectOptionPopupPresenter, SelectOptionPopupModel>(std::move(model));
    auto opened = co_await open;
    // The controller may be destroyed while the popup opens, so this static coroutine works from
    // its own reference and checks it before storing the presenter.
    if (self) self->presenter = std::move(opened);
}

ENGINE_REGISTER_TYPE(BaseTimelineGameplayController, "Lumbrix.") {
    engine::content::RegisterComponent<BaseTimelineGameplayController>(module, names)
        .Base<BaseGameplayController>()
        .Operation("OnTimelineFinish", &BaseTimelineGameplayController::OnTimelineFinish);
    engine::di::Injectable<BaseTimelineGameplayController>();
}

} // namespace game
