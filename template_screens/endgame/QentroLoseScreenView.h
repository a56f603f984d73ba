/*
 * Holds references to the lose screen's elements and hands them out as plain pointers that the
 * view does not give away ownership of.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "screens/views/BaseView.h"
#include "template_screens/widgets/QentroAdsButton.h"
#include "template_screens/widgets/QentroCurrencyView.h"

namespace template_screens {

// The template's lose screen; a getter gives null for an element the template lacks.
class QentroLoseScreenView : public screens::BaseView {
public:
    engine::ui::Button* GetHomeButton() const { return HomeButton.TryGet(); }
    engine::ui::Button* GetReplayButton() const { return ReplayButton.TryGet(); }
    QentroAdsButton* GetSkipButton() const { return SkipButton.TryGet(); }
    QentroCurrencyView* GetCurrencyView() const { return CurrencyView.TryGet(); }

private:
    engine::Ref<engine::ui::Button> HomeButton;
    engine::Ref<engine::ui::Button> ReplayButton;
    engine::Ref<QentroAdsButton> SkipButton;
    engine::Ref<QentroCurrencyView> CurrencyView;

    // Boost.Describe takes the public, protected and private members in that order, so these stand
    // in the last list. A new element must be added here too, or reflection will not see it.
    BOOST_DESCRIBE_CLASS(QentroLoseScreenView, (screens::BaseView), (), (), (HomeButton, ReplayButton, SkipButton, CurrencyView))
};

} // namespace template_screens
