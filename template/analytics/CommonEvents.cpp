/*
 * Registers the event classes of CommonEvents.h with the engine's type system, one block for each
 * class, all under the "CommonEvents." prefix and all exposed as services::IEvent. The blocks do
 * not depend on one another and follow the order of the classes in the header, so a forgotten one
 * shows up when the two are read side by side. A new event class needs its own block here.
 */
#include "template/analytics/CommonEvents.h"

#include "engine/types/RegisterType.h"

namespace game_template::CommonEvents {

// The prefix sets these types apart from others with the same short name. The body uses module and
// names without declaring them, so both come from the macro.
ENGINE_REGISTER_TYPE(BannerLoad, "CommonEvents.") {
    // The class is named twice, once for the macro and once for Class. When a block is copied for
    // a new event, both must change, or the block describes a different class from the one it is
    // named for.
    module.Class<BannerLoad>(names).Interface<services::IEvent>();
}
ENGINE_REGISTER_TYPE(BannerLoadFail, "CommonEvents.") {
    module.Class<BannerLoadFail>(names).Interface<services::IEvent>();
}
ENGINE_REGISTER_TYPE(InterstitialAdEligible, "CommonEvents.") {
    module.Class<InterstitialAdEligible>(names).Interface<services::IEvent>();
}
ENGINE_REGISTER_TYPE(InterstitialAdCalled, "CommonEvents.") {
    module.Class<InterstitialAdCalled>(names).Interface<services::IEvent>();
}
ENGINE_REGISTER_TYPE(InterstitialAdDisplayed, "CommonEvents.") {
    module.Class<InterstitialAdDisplayed>(names).Interface<services::IEvent>();
}
// Only the interface is listed. The direct base, services::Event of the class itself, is a
// different type for each event and is not named in the registration.
ENGINE_REGISTER_TYPE(InterstitialAdClosed, "CommonEvents.") {
    module.Class<InterstitialAdClosed>(names).Interface<services::IEvent>();
}
ENGINE_REGISTER_TYPE(InterstitialAdClicked, "CommonEvents.") {
    module.Class<InterstitialAdClicked>(names).Interface<services::IEvent>();
}
ENGINE_REGISTER_TYPE(InterstitialAdDownloaded, "CommonEvents.") {
    module.Class<InterstitialAdDownloaded>(names).Interface<services::IEvent>();
}
ENGINE_REGISTER_TYPE(InterstitialAdLoadFailed, "CommonEvents.") {
    module.Class<InterstitialAdLoadFailed>(names).Interface<services::IEvent>();
}
ENGINE_REGISTER_TYPE(RewardedAdEligible, "CommonEvents.") {
    module.Class<RewardedAdEligible>(names).Interface<services::IEvent>();
}
ENGINE_REGISTER_TYPE(RewardedAdOffer, "CommonEvents.") {
    module.Class<RewardedAdOffer>(names).Interface<services::IEvent>();
}
ENGINE_REGISTER_TYPE(RewardedAdCalled, "CommonEvents.") {
    module.Class<RewardedAdCalled>(names).Interface<services::IEvent>();
}
ENGINE_REGISTER_TYPE(RewardedAdLoaded, "CommonEvents.") {
    module.Class<RewardedAdLoaded>(names).Interface<services::IEvent>();
}
ENGINE_REGISTER_TYPE(RewardedAdLoadFailed, "CommonEvents.") {
    module.Class<RewardedAdLoadFailed>(names).Interface<services::IEvent>();
}
ENGINE_REGISTER_TYPE(RewardedAdDisplayed, "CommonEvents.") {
    module.Class<RewardedAdDisplayed>(names).Interface<services::IEvent>();
}
ENGINE_REGISTER_TYPE(RewardedAdCompleted, "CommonEvents.") {
    module.Class<RewardedAdCompleted>(names).Interface<services::IEvent>();
}
// Skipping has its own class beside RewardedAdCompleted, so it needs its own registration although
// the two hold the same field.
ENGINE_REGISTER_TYPE(RewardedSkipped, "CommonEvents.") {
    module.Class<RewardedSkipped>(names).Interface<services::IEvent>();
}
ENGINE_REGISTER_TYPE(RewardedAdLoadClicked, "CommonEvents.") {
    module.Class<RewardedAdLoadClicked>(names).Interface<services::IEvent>();
}
ENGINE_REGISTER_TYPE(RewardedAdShowFail, "CommonEvents.") {
    module.Class<RewardedAdShowFail>(names).Interface<services::IEvent>();
}
// The app-open classes share a name with the factory methods that return events for them, such as
// IAnalyticEventFactory::AppOpenCalled. Here the name is the class.
ENGINE_REGISTER_TYPE(AppOpenCalled, "CommonEvents.") {
    module.Class<AppOpenCalled>(names).Interface<services::IEvent>();
}
ENGINE_REGISTER_TYPE(AppOpenEligible, "CommonEvents.") {
    module.Class<AppOpenEligible>(names).Interface<services::IEvent>();
}
ENGINE_REGISTER_TYPE(AppOpenClicked, "CommonEvents.") {
    module.Class<AppOpenClicked>(names).Interface<services::IEvent>();
}
ENGINE_REGISTER_TYPE(AppOpenFullScreenContentOpened, "CommonEvents.") {
    module.Class<AppOpenFullScreenContentOpened>(names).Interface<services::IEvent>();
}
ENGINE_REGISTER_TYPE(AppOpenFullScreenContentFailed, "CommonEvents.") {
    module.Class<AppOpenFullScreenContentFailed>(names).Interface<services::IEvent>();
}
ENGINE_REGISTER_TYPE(AppOpenFullScreenContentClosed, "CommonEvents.") {
    module.Class<AppOpenFullScreenContentClosed>(names).Interface<services::IEvent>();
}
ENGINE_REGISTER_TYPE(AppOpenLoaded, "CommonEvents.") {
    module.Class<AppOpenLoaded>(names).Interface<services::IEvent>();
}
ENGINE_REGISTER_TYPE(AppOpenLoadFailed, "CommonEvents.") {
    module.Class<AppOpenLoadFailed>(names).Interface<services::IEvent>();
}
// Orvane::LevelStart has the same short name, which is where the prefix matters. This block covers
// only the class from CommonEvents.
ENGINE_REGISTER_TYPE(LevelStart, "CommonEvents.") {
    module.Class<LevelStart>(names).Interface<services::IEvent>();
}
ENGINE_REGISTER_TYPE(LevelWin, "CommonEvents.") {
    module.Class<LevelWin>(names).Interface<services::IEvent>();
}
ENGINE_REGISTER_TYPE(LevelLose, "CommonEvents.") {
    module.Class<LevelLose>(names).Interface<services::IEvent>();
}
ENGINE_REGISTER_TYPE(FirstWin, "CommonEvents.") {
    module.Class<FirstWin>(names).Interface<services::IEvent>();
}
ENGINE_REGISTER_TYPE(LevelSkipped, "CommonEvents.") {
    module.Class<LevelSkipped>(names).Interface<services::IEvent>();
}
ENGINE_REGISTER_TYPE(EarnVirtualCurrency, "CommonEvents.") {
    module.Class<EarnVirtualCurrency>(names).Interface<services::IEvent>();
}
ENGINE_REGISTER_TYPE(SpendVirtualCurrency, "CommonEvents.") {
    module.Class<SpendVirtualCurrency>(names).Interface<services::IEvent>();
}
ENGINE_REGISTER_TYPE(TutorialCompletion, "CommonEvents.") {
    module.Class<TutorialCompletion>(names).Interface<services::IEvent>();
}
// The level is part of the type and not a field, so levels 1, 5 and 10 take three registrations.
// Another milestone would need a new class and a new block.
ENGINE_REGISTER_TYPE(CompleteLevel1, "CommonEvents.") {
    module.Class<CompleteLevel1>(names).Interface<services::IEvent>();
}
ENGINE_REGISTER_TYPE(CompleteLevel5, "CommonEvents.") {
    module.Class<CompleteLevel5>(names).Interface<services::IEvent>();
}
ENGINE_REGISTER_TYPE(CompleteLevel10, "CommonEvents.") {
    module.Class<CompleteLevel10>(names).Interface<services::IEvent>();
}
// The win milestones are separate types from the completion ones and exist for levels 5 and 10
// only, so there is no WinLevel1 to register.
ENGINE_REGISTER_TYPE(WinLevel5, "CommonEvents.") {
    module.Class<WinLevel5>(names).Interface<services::IEvent>();
}
ENGINE_REGISTER_TYPE(WinLevel10, "CommonEvents.") {
    module.Class<WinLevel10>(names).Interface<services::IEvent>();
}

} // namespace game_template::CommonEvents
