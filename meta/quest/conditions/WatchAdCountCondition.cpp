/*
 * Measures watched ads as the difference between the ads controller's running total and a baseline
 * stored at the first start. Initialize must set the baseline before CurrentProgress is read.
 */
#include "meta/quest/conditions/WatchAdCountCondition.h"

#include "engine/core/Exceptions.h"
#include "engine/types/RegisterType.h"
#include "meta/quest/RegisterConditionKind.h"
#include "template/controllers/QentroAdsController.h"

namespace meta {

engine::TypeKey WatchAdCountCondition::Progress::HandlerType() const { return engine::TypeKey::Of<Handler>(); }

WatchAdCountCondition::Progress::Handler::Handler(std::shared_ptr<game_template::QentroAdsController> adsController)
    : adsController(std::move(adsController)) {}

void WatchAdCountCondition::Progress::Handler::Initialize() {
    // Set once: a new baseline on each restart would drop the ads already watched for this quest.
    if (!Progress->StartCount) Progress->StartCount = adsController->WatchRewardedAds();
}

float WatchAdCountCondition::Progress::Handler::CurrentProgress() const {
    if (!Progress->StartCount) throw engine::InvalidOperationException("Nullable object must have a value.");
    // With a baseline of 12 and a total of 15 the progress is 3. It is not capped at Count.
    return static_cast<float>(adsController->WatchRewardedAds() - *Progress->StartCount);
}

ENGINE_REGISTER_TYPE(WatchAdCountCondition, "OrvaneStudio.Lumbrix.Quests.Conditions.") {
    RegisterConditionKind<WatchAdCountCondition>(module, names);
}

} // namespace meta
