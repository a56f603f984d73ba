/*
 * Exposes the popup's authored parts to its presenter as plain pointers, with the references
 * themselves kept private.
 */
#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "screens/views/BaseView.h"

#include <string>

namespace game_template {

// The break shown before an interstitial: where the reward icons start, and the reward line.
class BreakAdsPopupView : public screens::BaseView {
public:
    // This and the next two getters give null when the part is unset or destroyed, so callers
    // check before use.
    engine::RectTransform* CurrencyTransform() const { return currencyTransform.TryGet(); }
    engine::SceneObject* GoRewardCurrency() const { return goRewardCurrency.TryGet(); }
    engine::ui::Text* TxtRewardCurrencyValue() const { return txtRewardCurrencyValue.TryGet(); }
    const std::string& CurrencyValuePattern() const { return currencyValuePattern; }

private:
    engine::Ref<engine::RectTransform> currencyTransform;
    engine::Ref<engine::SceneObject> goRewardCurrency;
    engine::Ref<engine::ui::Text> txtRewardCurrencyValue;
    // The {0} is replaced by the reward amount; this value applies unless content supplies
    // another.
    std::string currencyValuePattern = "+{0}";

    // Lists the private fields for reflection by name; a field left out here is invisible to it.
    BOOST_DESCRIBE_CLASS(BreakAdsPopupView, (screens::BaseView), (), (),
                         (currencyTransform, goRewardCurrency, txtRewardCurrencyValue, currencyValuePattern))
};

} // namespace game_template
