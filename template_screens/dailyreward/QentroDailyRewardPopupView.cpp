/*
 * Registers QentroDailyRewardPopupView as a component whose base is screens::BaseView, the same
 * parent the class is declared with in C++.
 */
#include "template_screens/dailyreward/QentroDailyRewardPopupView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace template_screens {

ENGINE_REGISTER_TYPE(QentroDailyRewardPopupView, "Qentro.") {
    engine::content::RegisterComponent<QentroDailyRewardPopupView>(module, names).Base<screens::BaseView>();
}

} // namespace template_screens
