/*
 * Wires the continue button of the alternative lose screen and plays the lose sound when data is
 * bound. A click goes to OnContinue, which asks for a rewarded ad and hands over AfterWatchAd as
 * the callback.
 */
#include "template_screens/endgame/QentroLoseOp2Presenter.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "screens/views/ScreenInfoAttribute.h"
#include "template/ads/QentroAdServiceWrapper.h"
#include "template/smallservices/QentroSoundServices.h"
#include "template_screens/base/WhileAlive.h"

namespace template_screens {

void QentroLoseOp2Presenter::OnViewReady() {
    BaseEndGameScreenPresenter::OnViewReady();
    // The continue button is optional: a template without it just gets no handler.
    if (auto* next = View()->BtnContinue()) next->OnClick().Add([this] { OnContinue(); });
}

engine::Task<void> QentroLoseOp2Presenter::BindData() {
    SoundServices->PlaySoundLose();
    co_return;
}

void QentroLoseOp2Presenter::OnContinue() {
    // shared_from_this() needs the presenter to be owned by a shared_ptr already.
    QentroAdService->ShowRewardedAd("Lose_Continue", WhileAlive(shared_from_this(), &QentroLoseOp2Presenter::AfterWatchAd));
}

ENGINE_REGISTER_TYPE(QentroLoseOp2Presenter, "Qentro.") {
    // The template name has a capital "OP2", unlike the "Op2" of the presenter's own name.
    module.Class<QentroLoseOp2Presenter>(names).Attribute(screens::ScreenInfoAttribute("QentroLoseOP2Screen"));
    engine::di::Injectable<QentroLoseOp2Presenter>();
}

} // namespace template_screens
