/*
 * Gives the in-level presenter read access to the HUD's buttons, currency view and level label.
 * The fields are reached from outside by getter or through the class description. Skip is a
 * QentroAdsButton rather than a plain button because the presenter gives it an ad service and a
 * placement.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/views/BaseView.h"
#include "template_screens/widgets/QentroAdsButton.h"
#include "template_screens/widgets/QentroCurrencyView.h"

namespace template_screens {

// The template's in-level HUD. Every element may be absent: a getter gives null then.
class QentroGameplayScreen : public screens::BaseView {
public:
    engine::ui::Button* BtnHome() const { return btnHome.TryGet(); }
    engine::ui::Button* BtnReplay() const { return btnReplay.TryGet(); }
    QentroAdsButton* BtnSkip() const { return btnSkip.TryGet(); }
    QentroCurrencyView* CurrencyView() const { return currencyView.TryGet(); }
    engine::ui::Text* LevelText() const { return levelText.TryGet(); }

private:
    engine::Ref<engine::ui::Button> btnHome;
    engine::Ref<engine::ui::Button> btnReplay;
    engine::Ref<QentroAdsButton> btnSkip;
    engine::Ref<QentroCurrencyView> currencyView;
    engine::Ref<engine::ui::Text> levelText;

    // Private fields stand in the last group. A field left out here is unknown to code using
    // Boost.Describe.
    BOOST_DESCRIBE_CLASS(QentroGameplayScreen, (screens::BaseView), (), (),
                         (btnHome, btnReplay, btnSkip, currencyView, levelText))
};

} // namespace template_screens
