/*
 * Writes the rank and the rank-up number into a row's texts and starts the badge's pop-up tween;
 * the popup's animation drives these on its copy of the player's row.
 */
#include "template_screens/leaderboard/QentroLeaderboardItemView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/text/Format.h"
#include "engine/tween/TransformTweens.h"
#include "engine/types/RegisterType.h"

#include <string>

namespace template_screens {

void QentroLeaderboardItemView::SetRank(int rank) { RankText.Get()->SetText(engine::Format("#{0}", rank)); }

void QentroLeaderboardItemView::SetRankUp(int rankUp) { RankUpText.Get()->SetText(std::to_string(rankUp)); }

std::shared_ptr<engine::tween::ValueTween<engine::Vector3>> QentroLeaderboardItemView::ShowRankUP() {
    // Grows from whatever scale the badge has, zero after binding, and OutBack overshoots full
    // size briefly before settling.
    auto tween = engine::tween::TweenLocalScale(RankUpObject.Get()->GetTransform(), engine::Vector3{1, 1, 1}, 0.3f);
    tween->WithEase(engine::tween::Ease::OutBack);
    return tween;
}

ENGINE_REGISTER_TYPE(QentroLeaderboardItemView, "Qentro.") {
    engine::content::RegisterComponent<QentroLeaderboardItemView>(module, names).Base<screens::TViewComponent>();
}

} // namespace template_screens
