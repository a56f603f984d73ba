/*
 * Fills one category button from its model and passes taps back through the model's OnSelected.
 * Both looks of the button run the same action.
 */
#include "template_screens/collection_new/TopButtonPresenter.h"

#include "engine/types/RegisterType.h"
#include "template/smallservices/QentroSoundServices.h"

#include <utility>

namespace template_screens::CollectionNew {

TopButtonPresenter::TopButtonPresenter(std::shared_ptr<foundation::IGameAssets> gameAssets,
                                       std::shared_ptr<game_template::QentroSoundServices> soundServices)
    : BaseUIItemPresenter(std::move(gameAssets)), soundServices(std::move(soundServices)) {}

void TopButtonPresenter::BindData(const TopButtonItemModelPtr& model) {
    auto* view = View();
    if (auto* title = view->txtTittle.TryGet()) title->SetText(model->Title);
    if (auto* image = view->imgIcon.TryGet()) image->SetSprite(model->Icon);
    // With SelectedIndex 2, the button of Index 2 shows btnChoose and the others show btnNormal.
    const bool chosen = model->Index == model->SelectedIndex;
    if (auto* button = view->btnChoose.TryGet()) button->GetSceneObject()->SetActive(chosen);
    if (auto* button = view->btnNormal.TryGet()) button->GetSceneObject()->SetActive(!chosen);
    // Assigned rather than added, so a view bound again runs only the latest action. The captured
    // pointer keeps the model alive as long as the action is kept.
    view->OnButtonClick = [model] {
        if (model->OnSelected) model->OnSelected(model);
    };
}

ENGINE_REGISTER_TYPE_AS(TopButtonPresenter, "TopButtonPresenter", "Qentro.CollectionNew.TopButtonPresenter") {
    module.Class<TopButtonPresenter>(names);
}

} // namespace template_screens::CollectionNew
