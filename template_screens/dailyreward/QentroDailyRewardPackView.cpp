/*
 * Passes taps on the claim button to whatever handler the pack's current binding has set.
 */
#include "template_screens/dailyreward/QentroDailyRewardPackView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace template_screens {

void QentroDailyRewardPackView::Awake() {
    if (engine::ui::Button* button = btnClaim.TryGet()) {
        // Added once; the handler is looked up at each tap, so rebinding replaces it without
        // stacking listeners.
        button->OnClick().Add([this] {
            if (OnClickClaimButton) OnClickClaimButton();
        });
    }
}

ENGINE_REGISTER_TYPE(QentroDailyRewardPackView, "Qentro.") {
    engine::content::RegisterComponent<QentroDailyRewardPackView>(module, names).Base<screens::TViewComponent>();
}

} // namespace template_screens
