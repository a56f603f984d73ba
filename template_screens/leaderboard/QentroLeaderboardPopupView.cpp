/*
 * Registers the leaderboard popup's view as a component derived from BaseView, along with its
 * described fields and rank numbers.
 */
#include "template_screens/leaderboard/QentroLeaderboardPopupView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace template_screens {

ENGINE_REGISTER_TYPE(QentroLeaderboardPopupView, "Qentro.") {
    engine::content::RegisterComponent<QentroLeaderboardPopupView>(module, names).Base<screens::BaseView>();
}

} // namespace template_screens
