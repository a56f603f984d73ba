/*
 * Runs the option popup. Each bind or rebind points the options' OnClickBtn at this presenter,
 * shows the grid and fills it with cells. A clicked cell calls its option's OnClickBtn, at once or
 * after a rewarded ad, and that leads back to OnClickOption. Since such a call can outlive the
 * popup, the handlers check the `alive` token first.
 */
#include "game/screens/SelectOptionPopupPresenter.h"

#include "engine/scene/RectTransform.h"
#include "engine/types/RegisterType.h"
#include "screens/views/PopupInfoAttribute.h"

namespace game {

SelectOptionPopupPresenter::SelectOptionPopupPresenter(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ILogService> logService,
    std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper, std::shared_ptr<AdsHelper> adsHelper)
    : QentroBasePopupPresenter(std::move(signalBus), std::move(logService)),
      adServiceWrapper(std::move(adServiceWrapper)), adsHelper(std::move(adsHelper)) {}

engine::Task<void> SelectOptionPopupPresenter::BindData(std::shared_ptr<SelectOptionPopupModel> model) {
    RebindGridAdapter(std::move(model));
    co_return;
}

void SelectOptionPopupPresenter::RebindGridAdapter(std::shared_ptr<SelectOptionPopupModel> model) {
    Rebind(std::move(model)).Forget();
}

// Assigning OnClickBtn replaces the earlier handler, so rebinding the same model does not make one
// click run twice. Without a view or grid the options still get their handlers, and the task ends
// there.
engine::Task<void> SelectOptionPopupPresenter::Rebind(std::shared_ptr<SelectOptionPopupModel> model) {
    if (model == nullptr) co_return;
    // Only a weak copy goes into the handlers: a rewarded ad may pay out after the presenter is
    // destroyed, and the expired token then stops the call before `this` is used.
    const std::weak_ptr<int> life = alive;
    for (const auto& option : model->listOptionModel) {
        if (option == nullptr) continue;
        option->OnClickBtn = [this, life](const SelectOptionItemModelPtr& chosen) {
            if (!life.expired()) OnClickOption(chosen);
        };
    }
    SetGridShown(true);
    game::SelectOptionGridAdapter* grid = View() != nullptr ? View()->SelectOptionGridAdapter.TryGet() : nullptr;
    if (grid == nullptr) co_return;
    auto init = grid->InitItemAdapter(model->listOptionModel);
    // The model is a by-value parameter held in the coroutine frame, so its option list stays
    // alive through this wait even if the caller lets go of it.
    co_await init;
}

// A null option skips only the action; the finished callback and the hiding of the grid still
// happen.
void SelectOptionPopupPresenter::OnClickOption(const SelectOptionItemModelPtr& model) {
    if (model != nullptr) model->callBackEvent.Invoke();
    if (Model != nullptr && Model->OnFinishClicked) {
        // The copy keeps the function alive while it runs, even if it replaces or clears Model.
        const auto finished = Model->OnFinishClicked;
        finished();
    }
    SetGridShown(false);
}

// Switches the grid's content object and not the popup itself; without a view, grid or content it
// does nothing.
void SelectOptionPopupPresenter::SetGridShown(bool shown) {
    game::SelectOptionGridAdapter* grid = View() != nullptr ? View()->SelectOptionGridAdapter.TryGet() : nullptr;
    if (grid == nullptr || grid->Content() == nullptr) return;
    grid->Content()->GetSceneObject()->SetActive(shown);
}

engine::Task<void> SelectOptionPopupPresenter::CloseViewAsync() {
    Logger()->Log("Close option screen", foundation::LogLevel::LOG);
    if (game::SelectOptionGridAdapter* grid = View() != nullptr ? View()->SelectOptionGridAdapter.TryGet() : nullptr) {
        // Comes before the base close, while the view still leads to the grid. A disposed cell
        // ignores clicks until its next BindData.
        for (const auto& presenter : grid->GetPresenters()) presenter->Dispose();
    }
    co_await QentroBasePopupPresenter::CloseViewAsync();
}

ENGINE_REGISTER_TYPE(SelectOptionPopupPresenter, "Lumbrix.") {
    module.Class<SelectOptionPopupPresenter>(names).Attribute(
        screens::PopupInfoAttribute("SelectOptionPopupView", true, true, true));
}

} // namespace game
