/*
 * Registers the popup's three helpers through one shared routine, so a game's subclass can take
 * the place of a default without a change here.
 */
#include "template_screens/dailyreward/QentroDailyRewardInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "foundation/di/ContainerUtils.h"
#include "template_screens/dailyreward/DailyRewardAnimationHelper.h"
#include "template_screens/dailyreward/QentroDailyRewardItemViewHelper.h"
#include "template_screens/dailyreward/QentroDailyRewardPackViewHelper.h"

namespace template_screens::QentroDailyRewardInstaller {

void RegisterDailyReward(engine::di::ContainerBuilder& builder) {
    using engine::di::Lifetime;
    // A singleton is shared by whatever resolves it from the container, so state kept in a helper
    // lasts from one use to the next.
    foundation::ContainerUtils::RegisterFromDerivedType<QentroDailyRewardItemViewHelper>(builder, Lifetime::Singleton);
    foundation::ContainerUtils::RegisterFromDerivedType<QentroDailyRewardPackViewHelper>(builder, Lifetime::Singleton);
    foundation::ContainerUtils::RegisterFromDerivedType<DailyRewardAnimationHelper>(builder, Lifetime::Singleton);
}

} // namespace template_screens::QentroDailyRewardInstaller
