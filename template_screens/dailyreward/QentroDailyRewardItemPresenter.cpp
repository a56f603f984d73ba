/*
 * Ties one reward of a day to its cell. A binding keeps a copy of the model and hands it, the view
 * and the presenter to the item helper, which does the drawing; disposal goes to that helper too.
 */
#include "template_screens/dailyreward/QentroDailyRewardItemPresenter.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "template_screens/dailyreward/QentroDailyRewardItemViewHelper.h"

namespace template_screens {

QentroDailyRewardItemPresenter::QentroDailyRewardItemPresenter(
    std::shared_ptr<foundation::IGameAssets> gameAssets,
    std::shared_ptr<QentroDailyRewardItemViewHelper> dailyRewardItemViewHelper)
    : BaseUIItemPresenter(std::move(gameAssets)), dailyRewardItemViewHelper(std::move(dailyRewardItemViewHelper)) {}

void QentroDailyRewardItemPresenter::BindData(const QentroDailyRewardItemModel& model) {
    // The helper gets the stored copy, so it does not depend on the caller's model outliving the
    // call.
    Model = model;
    dailyRewardItemViewHelper->BindDataItem(Model, *View(), *this);
}

void QentroDailyRewardItemPresenter::Dispose() { dailyRewardItemViewHelper->DisposeItem(*this); }

ENGINE_REGISTER_TYPE(QentroDailyRewardItemPresenter, "Qentro.") {
    module.Class<QentroDailyRewardItemPresenter>(names);
    engine::di::Injectable<QentroDailyRewardItemPresenter>();
}

} // namespace template_screens
