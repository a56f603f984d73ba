/*
 * Gives both claim animations a default that finishes at once, so a caller awaiting one goes
 * straight on.
 */
#include "template_screens/dailyreward/DailyRewardAnimationHelper.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"

namespace template_screens {

// An override may await a real animation; a caller awaiting the task then waits for its end.
engine::Task<void> DailyRewardAnimationHelper::PlayPreClaimRewardAnimation(QentroDailyRewardPopupPresenter&) { co_return; }

engine::Task<void> DailyRewardAnimationHelper::PlayPostClaimRewardAnimation(QentroDailyRewardPopupPresenter&) { co_return; }

ENGINE_REGISTER_TYPE(DailyRewardAnimationHelper, "Qentro.") {
    module.Class<DailyRewardAnimationHelper>(names);
    engine::di::Injectable<DailyRewardAnimationHelper>();
}

} // namespace template_screens
