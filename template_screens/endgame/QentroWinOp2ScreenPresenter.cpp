/*
 * Wires the double-reward button of the alternative win screen, plays the win sound and manages
 * the banner ad around the showing. BindData hides the banner and Dispose brings it back, so an
 * override of either has to keep its half of the pair.
 */
#include "template_screens/endgame/QentroWinOp2ScreenPresenter.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "screens/views/ScreenInfoAttribute.h"
#include "template/ads/QentroAdServiceWrapper.h"
#include "template/smallservices/QentroSoundServices.h"
#include "template_screens/base/WhileAlive.h"

namespace template_screens {

void QentroWinOp2ScreenPresenter::OnViewReady() {
    BaseEndGameScreenPresenter::OnViewReady();
    if (auto* reward = View()->BtnX2Reward()) reward->OnClick().Add([this] { OnX2Reward(); });
}

engine::Task<void> QentroWinOp2ScreenPresenter::BindData() {
    SoundServices->PlaySoundWin();
    QentroAdService->HideBannerAd();
    co_return;
}

void QentroWinOp2ScreenPresenter::OnX2Reward() {
    // This placement is a literal of its own, spelt differently from the "x2_reward" that
    // QentroWinScreenPresenter uses.
    QentroAdService->ShowRewardedAd("x2Reward",
                                    WhileAlive(shared_from_this(), &QentroWinOp2ScreenPresenter::AfterWatchAdsX2Reward));
}

void QentroWinOp2ScreenPresenter::Dispose() {
    BaseEndGameScreenPresenter::Dispose();
    // Runs at each Dispose, with no test of the view, because the banner does not belong to the
    // view.
    QentroAdService->ShowBannerAd(320, 50, false);
}


ENGINE_REGISTER_TYPE(QentroWinOp2ScreenPresenter, "Qentro.") {
    module.Class<QentroWinOp2ScreenPresenter>(names).Attribute(screens::ScreenInfoAttribute("QentroWinOP2Screen"));
    engine::di::Injectable<QentroWinOp2ScreenPresenter>();
}

} // namespace template_screens
