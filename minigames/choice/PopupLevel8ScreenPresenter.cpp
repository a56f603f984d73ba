/*
 * Shows one guess in a bubble placed over a scene point and passes the answer on. The buttons are
 * wired when the view is ready, while BindData stores the model and loads the picture, so the
 * handlers look up the model at the moment of the tap.
 */
#include "minigames/choice/PopupLevel8ScreenPresenter.h"

#include "engine/types/RegisterType.h"
#include "engine/ui/Sprite.h"
#include "foundation/assets/IGameAssets.h"
#include "game/data/UserLocalData.h"
#include "screens/views/PopupInfoAttribute.h"

#include <utility>

namespace minigames {

PopupLevel8ScreenPresenter::PopupLevel8ScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                                       std::shared_ptr<foundation::ILogService> logService,
                                                       std::shared_ptr<foundation::IGameAssets> gameAssets,
                                                       std::shared_ptr<game::UserLocalData> userLocalData)
    : QentroBasePopupPresenter(std::move(signalBus), std::move(logService)), gameAssets(std::move(gameAssets)),
      userLocalData(std::move(userLocalData)) {}

void PopupLevel8ScreenPresenter::OnViewReady() {
    QentroBasePopupPresenter::OnViewReady();
    View()->BtnAccept->OnClick().Add([this] { OnClickAccept(); });
    View()->BtnReject->OnClick().Add([this] { OnClickReject(); });
}

engine::Task<void> PopupLevel8ScreenPresenter::BindData(std::shared_ptr<Level8ScreenModel> screenModel) {
    model = std::move(screenModel);
    auto* view = View();
    // Without a camera or a scene point the bubble stays where its view has it.
    if (model->Camera && model->DialogPosition) {
        // The scene point is projected once, at binding, so the bubble does not follow later
        // camera moves.
        view->Dialog->SetPosition(model->Camera->WorldToScreenPoint(model->DialogPosition->Position()));
    }
    std::shared_ptr<const engine::ui::Sprite> sprite;
    auto handle = gameAssets->LoadAssetAsync<engine::ui::Sprite>(model->ImageName, true);
    // A key the store refuses shows no picture; the guess goes on.
    if (!handle.IsEmpty()) sprite = co_await handle.Task();
    // The player can answer while the picture loads, which closes the view; it is therefore
    // checked and fetched again after the await.
    if (HasLiveView()) View()->image->SetSprite(sprite);
}

void PopupLevel8ScreenPresenter::OnClickAccept() {
    // A tap before BindData finds no model and just closes the bubble. Otherwise the action runs
    // with the bubble still open.
    if (model != nullptr && model->OnClickAccept) model->OnClickAccept();
    CloseView();
}

void PopupLevel8ScreenPresenter::OnClickReject() {
    if (model != nullptr && model->OnClickReject) model->OnClickReject();
    CloseView();
}

ENGINE_REGISTER_TYPE(PopupLevel8ScreenPresenter, "Lumbrix.") {
    module.Class<PopupLevel8ScreenPresenter>(names).Attribute(
        screens::PopupInfoAttribute("PopupLevel8View", true, true, false));
}

} // namespace minigames
