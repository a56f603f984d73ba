#pragma once

#include "template_screens/endgame/BaseEndGameScreenPresenter.h"
#include "template_screens/endgame/QentroWinOP2Screen.h"

namespace template_screens {

// The alternative win screen (template "QentroWinOP2Screen"): the banner is hidden while it is
// shown; the double reward shows a rewarded ad for "x2Reward" and then AfterWatchAdsX2Reward, a
// game's.
class QentroWinOp2ScreenPresenter : public BaseEndGameScreenPresenter<QentroWinOP2Screen> {
public:
    using BaseEndGameScreenPresenter::BaseEndGameScreenPresenter;

    virtual void OnX2Reward();
    virtual void AfterWatchAdsX2Reward() {}
    void OnClickNext() override {}

    void OnViewReady() override;
    engine::Task<void> BindData() override;
    // The banner comes back at 320 by 50.
    void Dispose() override;
};

} // namespace template_screens
