/*
 * Connects a grid cell to a level record: BindData has the view draw the record and sets the click
 * listener, and OnClick changes the player's level data through the shared controller.
 */
#include "template_screens/home/QentroLevelItemPresenter.h"

#include "engine/core/Random.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "template/controllers/QentroLevelDataController.h"

namespace template_screens {

using game_template::LevelData;

QentroLevelItemPresenter::QentroLevelItemPresenter(std::shared_ptr<foundation::IGameAssets> gameAssets,
                                                   std::shared_ptr<game_template::QentroLevelDataController> userLevelData)
    : BaseUIItemPresenter(std::move(gameAssets)), userLevelData(std::move(userLevelData)) {}

void QentroLevelItemPresenter::BindData(const std::shared_ptr<LevelData>& model) {
    View()->InitView(*model, *userLevelData);
    engine::Action<>& click = View()->LevelButton.Get()->OnClick();
    // Without this, each new binding would add a listener, and after three bindings one tap would
    // run OnClick() three times.
    click.Clear();
    // The lock keeps the presenter alive for the length of the call; once it is gone, the tap does
    // nothing.
    click.Add([weak = weak_from_this()] {
        if (const auto self = weak.lock()) self->OnClick();
    });
}

void QentroLevelItemPresenter::OnClick() {
    const int level = userLevelData->GetCurrentLevelData()->Level;
    const std::shared_ptr<LevelData> record = userLevelData->GetLevelData(level);
    record->LevelStatus = LevelData::Status::Passed;
    // The upper bound is exclusive, so the result is 1, 2 or 3.
    record->StarCount = engine::Random::Shared().Range(1, 4);
}

ENGINE_REGISTER_TYPE(QentroLevelItemPresenter, "Qentro.") {
    module.Class<QentroLevelItemPresenter>(names);
    engine::di::Injectable<QentroLevelItemPresenter>();
}

} // namespace template_screens
