#pragma once

#include "template_screens/endgame/BaseEndGameScreenPresenter.h"
#include "template_screens/endgame/QentroLoseOP2Screen.h"

namespace template_screens {

// The alternative lose screen (template "QentroLoseOP2Screen"): continue shows a rewarded ad
// for "Lose_Continue" and then AfterWatchAd, a game's.
class QentroLoseOp2Presenter : public BaseEndGameScreenPresenter<QentroLoseOP2Screen> {
public:
    using BaseEndGameScreenPresenter::BaseEndGameScreenPresenter;

    virtual void OnContinue();
    virtual void AfterWatchAd() {}
    void OnClickNext() override {}

    void OnViewReady() override;
    engine::Task<void> BindData() override;
};

} // namespace template_screens
