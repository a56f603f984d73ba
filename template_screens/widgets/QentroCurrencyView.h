#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "template/animation/QentroFlyingAnimationView.h"

#include <memory>
#include <string>

namespace foundation {
class SignalBus;
}
namespace game_template {
class QentroInventoryDataController;
struct OnFinishCurrencyAnimationSignal;
} // namespace game_template

namespace template_screens {

// A currency counter, and the landing point of its currency's flying icons: when a change's
// animation ends it pulses its icon and counts from the old to the new balance, red for a loss,
// green for a gain, on unscaled time. The text and the icon are required.
class QentroCurrencyView : public game_template::QentroFlyingAnimationView {
public:
    std::string CurrencyKey() const override { return currencyId; }
    engine::SceneObject* CurrencyIconObject() const { return CurrencyIcon.TryGet(); }
    engine::ui::Text* CurrencyValueText() const { return currencyValueText.TryGet(); }

    void OnUpdateCurrency(const game_template::OnFinishCurrencyAnimationSignal& signal);

protected:
    // Resolves the services from the current scene's container, then shows the balance.
    void Awake() override;
    void OnDestroy() override;
    virtual void InitData();
    // Icon at scale 1, no count running, the text in its own colour.
    void ResetView();

    engine::Ref<engine::ui::Text> currencyValueText;
    std::string currencyId;
    float animDuration = 1.5f;
    engine::Ref<engine::SceneObject> CurrencyIcon;
    engine::Color defaultColor{1.0f, 1.0f, 1.0f, 1.0f};

    std::shared_ptr<engine::tween::Tween> updateCurrencyTween;
    std::shared_ptr<engine::tween::Tween> iconPulseTween;
    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<game_template::QentroInventoryDataController> qentroInventoryDataController;
    engine::Subscriptions subscriptions;

    BOOST_DESCRIBE_CLASS(QentroCurrencyView, (game_template::QentroFlyingAnimationView), (), (),
                         (currencyValueText, currencyId, animDuration, CurrencyIcon, defaultColor))
};

} // namespace template_screens
