#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "template_screens/endgame/BaseEndGameScreenView.h"
#include "template_screens/widgets/QentroCurrencyView.h"

namespace template_screens {

// The alternative win screen: next, and a double reward behind a rewarded ad.
class QentroWinOP2Screen : public BaseEndGameScreenView {
public:
    engine::ui::Button* BtnX2Reward() const { return btnX2Reward.TryGet(); }
    QentroCurrencyView* CurrencyView() const { return currencyView.TryGet(); }

private:
    engine::Ref<engine::ui::Button> btnX2Reward;
    engine::Ref<QentroCurrencyView> currencyView;

    BOOST_DESCRIBE_CLASS(QentroWinOP2Screen, (BaseEndGameScreenView), (), (), (btnX2Reward, currencyView))
};

} // namespace template_screens
