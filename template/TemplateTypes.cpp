/*
 * Fills the type module "template" by calling one registrar function per type, each defined
 * elsewhere and declared here by hand. RegisterTypes opens the module on the registry it is given
 * and passes that one builder through the whole list, so the types reach the module in the order
 * of the calls. A type takes part only if it has both a declaration and a call: a call without a
 * definition stops the link, while a declaration without a call builds quietly and leaves the type
 * out. Nothing is constructed here; binding into the dependency container is separate work, as
 * CollapsibleMrecInstaller shows.
 */
#include "template/TemplateTypes.h"

#include "engine/types/TypeRegistry.h"

// Each class registers itself beside its definition (engine/types/RegisterType.h); this list only
// fixes their order.
namespace game_template {

// These declarations stand in for headers, so the compiler cannot compare them with the
// definitions. Name, namespace and parameter must match what ENGINE_REGISTER_TYPE yields beside
// the class; a class that is renamed or moved to another namespace needs its declaration and its
// call changed with it, or the link fails.
void RegisterIState(engine::ModuleBuilder& module);
void RegisterIStateMachine(engine::ModuleBuilder& module);
void RegisterStateMachine(engine::ModuleBuilder& module);
void RegisterIHaveStepId(engine::ModuleBuilder& module);
void RegisterTutorialCompletionSignal(engine::ModuleBuilder& module);
void RegisterFTUEButtonClickSignal(engine::ModuleBuilder& module);
void RegisterFTUEDoActionSignal(engine::ModuleBuilder& module);
void RegisterFTUETriggerSignal(engine::ModuleBuilder& module);
void RegisterFTUEShowTooltipSignal(engine::ModuleBuilder& module);
void RegisterOnNotEnoughCurrencySignal(engine::ModuleBuilder& module);
void RegisterOnUpdateCurrencySignal(engine::ModuleBuilder& module);
void RegisterOnFinishCurrencyAnimationSignal(engine::ModuleBuilder& module);
void RegisterLevelStartedSignal(engine::ModuleBuilder& module);
void RegisterLevelEndedSignal(engine::ModuleBuilder& module);
void RegisterLevelSkippedSignal(engine::ModuleBuilder& module);
void RegisterOnRemoveAdsSucceedSignal(engine::ModuleBuilder& module);
void RegisterQentroOnUpdateBannerStateSignal(engine::ModuleBuilder& module);
void RegisterQentroOnUpdateCollapMrecStateSignal(engine::ModuleBuilder& module);
void RegisterOnStateEnterSignal(engine::ModuleBuilder& module);
void RegisterOnStateExitSignal(engine::ModuleBuilder& module);
void RegisterChangeLevelCreativeSignal(engine::ModuleBuilder& module);
// Blueprint and record registrars come in pairs, blueprint first, and RegisterTypes keeps the
// pairs together. RegisterQentroRewardRecord and RegisterRequireCondition have no blueprint
// partner in this list, so a missing twin there is not an oversight to fill in.
void RegisterQentroLevelBlueprint(engine::ModuleBuilder& module);
void RegisterQentroLevelRecord(engine::ModuleBuilder& module);
void RegisterQentroItemBlueprint(engine::ModuleBuilder& module);
void RegisterQentroItemRecord(engine::ModuleBuilder& module);
void RegisterQentroShopBlueprint(engine::ModuleBuilder& module);
void RegisterQentroShopRecord(engine::ModuleBuilder& module);
void RegisterQentroCurrencyBlueprint(engine::ModuleBuilder& module);
void RegisterQentroCurrencyRecord(engine::ModuleBuilder& module);
void RegisterQentroCategoryItemBlueprint(engine::ModuleBuilder& module);
void RegisterQentroCategoryItemRecord(engine::ModuleBuilder& module);
void RegisterQentroDailyRewardBlueprint(engine::ModuleBuilder& module);
void RegisterQentroDailyRewardRecord(engine::ModuleBuilder& module);
void RegisterQentroRewardRecord(engine::ModuleBuilder& module);
void RegisterQentroFTUEBlueprint(engine::ModuleBuilder& module);
void RegisterQentroFTUERecord(engine::ModuleBuilder& module);
void RegisterRequireCondition(engine::ModuleBuilder& module);
void RegisterQentroNotificationBlueprint(engine::ModuleBuilder& module);
void RegisterQentroNotificationRecord(engine::ModuleBuilder& module);
void RegisterQentroNotificationDataBlueprint(engine::ModuleBuilder& module);
void RegisterQentroNotificationDataRecord(engine::ModuleBuilder& module);
void RegisterQentroFeatureConfig(engine::ModuleBuilder& module);
void RegisterGameFeaturesSetting(engine::ModuleBuilder& module);
namespace CommonEvents {
// The nested namespace is part of each function's identity. It lets event names repeat names used
// elsewhere, such as RegisterLevelStart, which Orvane declares too. A declaration placed outside
// these braces would name another function, one that nobody defines.
void RegisterBannerLoad(engine::ModuleBuilder& module);
void RegisterBannerLoadFail(engine::ModuleBuilder& module);
void RegisterInterstitialAdEligible(engine::ModuleBuilder& module);
void RegisterInterstitialAdCalled(engine::ModuleBuilder& module);
void RegisterInterstitialAdDisplayed(engine::ModuleBuilder& module);
void RegisterInterstitialAdClosed(engine::ModuleBuilder& module);
void RegisterInterstitialAdClicked(engine::ModuleBuilder& module);
void RegisterInterstitialAdDownloaded(engine::ModuleBuilder& module);
void RegisterInterstitialAdLoadFailed(engine::ModuleBuilder& module);
void RegisterRewardedAdEligible(engine::ModuleBuilder& module);
void RegisterRewardedAdOffer(engine::ModuleBuilder& module);
void RegisterRewardedAdCalled(engine::ModuleBuilder& module);
void RegisterRewardedAdLoaded(engine::ModuleBuilder& module);
void RegisterRewardedAdLoadFailed(engine::ModuleBuilder& module);
void RegisterRewardedAdDisplayed(engine::ModuleBuilder& module);
void RegisterRewardedAdCompleted(engine::ModuleBuilder& module);
void RegisterRewardedSkipped(engine::ModuleBuilder& module);
void RegisterRewardedAdLoadClicked(engine::ModuleBuilder& module);
void RegisterRewardedAdShowFail(engine::ModuleBuilder& module);
void RegisterAppOpenCalled(engine::ModuleBuilder& module);
void RegisterAppOpenEligible(engine::ModuleBuilder& module);
void RegisterAppOpenClicked(engine::ModuleBuilder& module);
void RegisterAppOpenFullScreenContentOpened(engine::ModuleBuilder& module);
void RegisterAppOpenFullScreenContentFailed(engine::ModuleBuilder& module);
void RegisterAppOpenFullScreenContentClosed(engine::ModuleBuilder& module);
void RegisterAppOpenLoaded(engine::ModuleBuilder& module);
void RegisterAppOpenLoadFailed(engine::ModuleBuilder& module);
void RegisterLevelStart(engine::ModuleBuilder& module);
void RegisterLevelWin(engine::ModuleBuilder& module);
void RegisterLevelLose(engine::ModuleBuilder& module);
void RegisterFirstWin(engine::ModuleBuilder& module);
// Not the same as RegisterLevelSkippedSignal in the enclosing namespace: that one registers a
// signal, this one an analytics event. RegisterTutorialCompletion and
// RegisterTutorialCompletionSignal form a similar pair, so check the suffix and the namespace
// before changing either.
void RegisterLevelSkipped(engine::ModuleBuilder& module);
void RegisterEarnVirtualCurrency(engine::ModuleBuilder& module);
void RegisterSpendVirtualCurrency(engine::ModuleBuilder& module);
void RegisterTutorialCompletion(engine::ModuleBuilder& module);
void RegisterCompleteLevel1(engine::ModuleBuilder& module);
void RegisterCompleteLevel5(engine::ModuleBuilder& module);
void RegisterCompleteLevel10(engine::ModuleBuilder& module);
void RegisterWinLevel5(engine::ModuleBuilder& module);
void RegisterWinLevel10(engine::ModuleBuilder& module);
} // namespace CommonEvents
namespace Orvane {
// Shares its unqualified name and signature with CommonEvents::RegisterLevelStart. The two are
// separate functions for separate types, and both are called.
void RegisterLevelStart(engine::ModuleBuilder& module);
void RegisterLevelEnd(engine::ModuleBuilder& module);
} // namespace Orvane
namespace Pellix {
void RegisterButtonClick(engine::ModuleBuilder& module);
} // namespace Pellix
// From here on the names belong to game_template again, so RegisterTypes calls them without a
// qualifier.
void RegisterIAnalyticEventFactory(engine::ModuleBuilder& module);
void RegisterBaseAnalyticEventFactory(engine::ModuleBuilder& module);
void RegisterOrvaneAnalyticEventFactory(engine::ModuleBuilder& module);
void RegisterQentroAnalyticHandler(engine::ModuleBuilder& module);
void RegisterOrvaneAnalyticHandler(engine::ModuleBuilder& module);
// QentroAdServiceWrapper subscribes to this signal and to the complete signal declared next: the
// first sets its resume marker, the second starts the delayed clearing.
void RegisterOnRequestPermissionStartSignal(engine::ModuleBuilder& module);
void RegisterOnRequestPermissionCompleteSignal(engine::ModuleBuilder& module);
void RegisterIPermissionService(engine::ModuleBuilder& module);
// The Android, iOS and dummy variants are declared and called without preprocessor conditions.
// Each registrar therefore has to be defined in every build that links this list, whatever the
// target platform; a variant whose source is left out of one platform's build breaks the link
// there.
void RegisterBaseEnginePermissionService(engine::ModuleBuilder& module);
void RegisterAndroidPermissionService(engine::ModuleBuilder& module);
void RegisterIOSPermissionService(engine::ModuleBuilder& module);
void RegisterDummyPermissionService(engine::ModuleBuilder& module);
void RegisterOnDeepLinkActiveSignal(engine::ModuleBuilder& module);
void RegisterDeepLinkService(engine::ModuleBuilder& module);
void RegisterIInternetService(engine::ModuleBuilder& module);
void RegisterInternetService(engine::ModuleBuilder& module);
void RegisterQentroNoInternetService(engine::ModuleBuilder& module);
void RegisterQentroSoundServices(engine::ModuleBuilder& module);
void RegisterIStoreRatingService(engine::ModuleBuilder& module);
void RegisterDummyStoreRatingService(engine::ModuleBuilder& module);
void RegisterQentroStoreRatingHandler(engine::ModuleBuilder& module);
void RegisterQentroVFXSpawnService(engine::ModuleBuilder& module);
void RegisterIVibrationService(engine::ModuleBuilder& module);
void RegisterQentroVibrationService(engine::ModuleBuilder& module);
void RegisterLockInputService(engine::ModuleBuilder& module);
void RegisterQentroRateUsService(engine::ModuleBuilder& module);
// Five registrars carry DailyReward in their names: blueprint, record, service, data and
// controller. They are called in four different groups of RegisterTypes, so a change to one of
// them rarely ends in one place.
void RegisterQentroDailyRewardService(engine::ModuleBuilder& module);
void RegisterGameAssetUtil(engine::ModuleBuilder& module);
void RegisterCountryFlags(engine::ModuleBuilder& module);
// The name is short, but it is still scoped: this is game_template's own RegisterDemo and does not
// collide with a function of that name in another namespace.
void RegisterDemo(engine::ModuleBuilder& module);
void RegisterResponsiveCamera(engine::ModuleBuilder& module);
void RegisterAdjustSizeBoxCollider3DWithRectTransform(engine::ModuleBuilder& module);
void RegisterQentroAutoSizeBox2DColliderWithRectTransform(engine::ModuleBuilder& module);
void RegisterStringToIntDictionary(engine::ModuleBuilder& module);
void RegisterToastController(engine::ModuleBuilder& module);
void RegisterQentroAdServiceWrapper(engine::ModuleBuilder& module);
void RegisterQentroAdServiceWrapperCreative(engine::ModuleBuilder& module);
void RegisterCollapsibleMrecView(engine::ModuleBuilder& module);
void RegisterCollapsibleMrecService(engine::ModuleBuilder& module);
void RegisterCreativeService(engine::ModuleBuilder& module);
void RegisterNotificationMappingHelper(engine::ModuleBuilder& module);
void RegisterINotificationService(engine::ModuleBuilder& module);
void RegisterBaseEngineNotificationService(engine::ModuleBuilder& module);
void RegisterAndroidEngineNotificationService(engine::ModuleBuilder& module);
void RegisterDummyNotificationService(engine::ModuleBuilder& module);
// The highlight types are declared in the middle but registered at the very end. The order of
// declarations has no effect; only the order of the calls in RegisterTypes counts.
void RegisterHighlightElement(engine::ModuleBuilder& module);
void RegisterHighlightHand(engine::ModuleBuilder& module);
void RegisterHighlightController(engine::ModuleBuilder& module);
// The profile types are declared after the analytics and service types, yet registered before
// them. When looking for where a type falls in the registration order, read the calls and not this
// block.
void RegisterIQentroLocalData(engine::ModuleBuilder& module);
void RegisterIQentroControllerData(engine::ModuleBuilder& module);
void RegisterQentroUserLevelData(engine::ModuleBuilder& module);
void RegisterQentroInventoryData(engine::ModuleBuilder& module);
void RegisterQentroFTUEData(engine::ModuleBuilder& module);
void RegisterQentroUserSettingData(engine::ModuleBuilder& module);
void RegisterQentroAdsData(engine::ModuleBuilder& module);
void RegisterQentroCommonData(engine::ModuleBuilder& module);
void RegisterQentroGameSessionData(engine::ModuleBuilder& module);
void RegisterQentroDailyRewardData(engine::ModuleBuilder& module);
void RegisterUserDataManager(engine::ModuleBuilder& module);
void RegisterQentroLevelDataController(engine::ModuleBuilder& module);
void RegisterQentroInventoryDataController(engine::ModuleBuilder& module);
void RegisterQentroDailyRewardController(engine::ModuleBuilder& module);
void RegisterQentroFTUEDataController(engine::ModuleBuilder& module);
void RegisterQentroGameSessionDataController(engine::ModuleBuilder& module);
void RegisterQentroSettingDataController(engine::ModuleBuilder& module);
void RegisterQentroAdsController(engine::ModuleBuilder& module);
void RegisterQentroCommonController(engine::ModuleBuilder& module);
// Defined in IBreakAdsLeadIn.cpp, where the type is entered through module.Interface and not
// module.Class as the services are.
void RegisterIBreakAdsLeadIn(engine::ModuleBuilder& module);
void RegisterBreakAdsLeadIn(engine::ModuleBuilder& module);
void RegisterBreakAdsPopupView(engine::ModuleBuilder& module);
void RegisterBreakAdsViewHelper(engine::ModuleBuilder& module);
void RegisterBreakAdsPopupPresenter(engine::ModuleBuilder& module);
void RegisterQentroHandleSoundWhenOpenAdsServices(engine::ModuleBuilder& module);
void RegisterIQentroScreenShow(engine::ModuleBuilder& module);
void RegisterQentroScreenShowServices(engine::ModuleBuilder& module);
void RegisterQentroFlyingAnimationView(engine::ModuleBuilder& module);
void RegisterQentroFlyingAnimationController(engine::ModuleBuilder& module);
void RegisterQentroButtonExperienceHelper(engine::ModuleBuilder& module);
void RegisterQentroAnimationHelper(engine::ModuleBuilder& module);

// Runs straight through with no conditions and no error handling of its own: an exception from one
// registrar leaves the rest of the list unregistered. To add a type, write its registrar beside
// the class, declare it above and call it once in the group it belongs to, after the interfaces it
// implements.
void RegisterTypes(engine::TypeRegistry& registry) {
    // A named local is needed because the registrars take a non-const reference, which cannot bind
    // to a temporary. All the calls below share this one builder, and it lives until the function
    // returns.
    auto module = registry.Module("template");
    // State machine.
    RegisterIState(module);
    // Contracts come before the class that goes with them, here and in the later groups, for
    // example IInternetService before InternetService. Keep a new implementation below its
    // interface.
    RegisterIStateMachine(module);
    RegisterStateMachine(module);
    // Template signals.
    RegisterIHaveStepId(module);
    // IHaveStepId is entered just before the signals, following the same rule of contract first.
    RegisterTutorialCompletionSignal(module);
    RegisterFTUEButtonClickSignal(module);
    RegisterFTUEDoActionSignal(module);
    RegisterFTUETriggerSignal(module);
    RegisterFTUEShowTooltipSignal(module);
    RegisterOnNotEnoughCurrencySignal(module);
    RegisterOnUpdateCurrencySignal(module);
    RegisterOnFinishCurrencyAnimationSignal(module);
    RegisterLevelStartedSignal(module);
    RegisterLevelEndedSignal(module);
    RegisterLevelSkippedSignal(module);
    RegisterOnRemoveAdsSucceedSignal(module);
    RegisterQentroOnUpdateBannerStateSignal(module);
    // CollapsibleMrecService listens for this signal, whose IsActive and Placement fields decide
    // whether its overlay shows and which placement its close button reports.
    RegisterQentroOnUpdateCollapMrecStateSignal(module);
    RegisterOnStateEnterSignal(module);
    RegisterOnStateExitSignal(module);
    RegisterChangeLevelCreativeSignal(module);
    // Template tables (the miscellaneous-parameter table is the data tables' own).
    RegisterQentroLevelBlueprint(module);
    // The tables keep blueprint and record side by side. A new table adds two calls here, one for
    // each half, and forgetting one of them gives no build error.
    RegisterQentroLevelRecord(module);
    RegisterQentroItemBlueprint(module);
    RegisterQentroItemRecord(module);
    RegisterQentroShopBlueprint(module);
    RegisterQentroShopRecord(module);
    RegisterQentroCurrencyBlueprint(module);
    RegisterQentroCurrencyRecord(module);
    RegisterQentroCategoryItemBlueprint(module);
    RegisterQentroCategoryItemRecord(module);
    RegisterQentroDailyRewardBlueprint(module);
    RegisterQentroDailyRewardRecord(module);
    // Stands alone between two pairs: the list has no reward blueprint to go with it.
    RegisterQentroRewardRecord(module);
    RegisterQentroFTUEBlueprint(module);
    RegisterQentroFTUERecord(module);
    // Another entry outside the pairs, placed between the tutorial tables and the notification
    // tables.
    RegisterRequireCondition(module);
    RegisterQentroNotificationBlueprint(module);
    RegisterQentroNotificationRecord(module);
    RegisterQentroNotificationDataBlueprint(module);
    RegisterQentroNotificationDataRecord(module);
    // Feature configuration.
    RegisterQentroFeatureConfig(module);
    RegisterGameFeaturesSetting(module);
    // The player profile: its contracts, then its records in the order they are loaded and saved.
    RegisterIQentroLocalData(module);
    RegisterIQentroControllerData(module);
    // The order from here down to the daily reward data carries meaning, since it is also the load
    // and save order. Do not sort these calls or slip a new record between two others for
    // tidiness; treat any move as a change to how profiles are read and written.
    RegisterQentroUserLevelData(module);
    RegisterQentroInventoryData(module);
    RegisterQentroFTUEData(module);
    RegisterQentroUserSettingData(module);
    RegisterQentroAdsData(module);
    RegisterQentroCommonData(module);
    RegisterQentroGameSessionData(module);
    RegisterQentroDailyRewardData(module);
    // The user-data manager, the level and the inventory controllers.
    RegisterUserDataManager(module);
    // QentroAdServiceWrapper receives this controller, the game session controller and the ads
    // controller through its constructor. Their place in this list does not settle when they are
    // built; the container resolves them separately.
    RegisterQentroLevelDataController(module);
    RegisterQentroInventoryDataController(module);
    // The daily reward and the other data controllers.
    RegisterQentroDailyRewardController(module);
    RegisterQentroFTUEDataController(module);
    RegisterQentroGameSessionDataController(module);
    RegisterQentroSettingDataController(module);
    RegisterQentroAdsController(module);
    RegisterQentroCommonController(module);
    // Analytics event catalogue.
    CommonEvents::RegisterBannerLoad(module);
    // The CommonEvents qualifier is required on each call: lookup from game_template does not
    // search nested namespaces, so the bare name would not compile. These events depend on no
    // entry above them by name, yet they keep the order of their declarations, which makes a
    // missing call easy to spot by comparing the two blocks.
    CommonEvents::RegisterBannerLoadFail(module);
    CommonEvents::RegisterInterstitialAdEligible(module);
    CommonEvents::RegisterInterstitialAdCalled(module);
    CommonEvents::RegisterInterstitialAdDisplayed(module);
    CommonEvents::RegisterInterstitialAdClosed(module);
    CommonEvents::RegisterInterstitialAdClicked(module);
    CommonEvents::RegisterInterstitialAdDownloaded(module);
    CommonEvents::RegisterInterstitialAdLoadFailed(module);
    CommonEvents::RegisterRewardedAdEligible(module);
    CommonEvents::RegisterRewardedAdOffer(module);
    CommonEvents::RegisterRewardedAdCalled(module);
    CommonEvents::RegisterRewardedAdLoaded(module);
    CommonEvents::RegisterRewardedAdLoadFailed(module);
    CommonEvents::RegisterRewardedAdDisplayed(module);
    CommonEvents::RegisterRewardedAdCompleted(module);
    CommonEvents::RegisterRewardedSkipped(module);
    CommonEvents::RegisterRewardedAdLoadClicked(module);
    CommonEvents::RegisterRewardedAdShowFail(module);
    CommonEvents::RegisterAppOpenCalled(module);
    CommonEvents::RegisterAppOpenEligible(module);
    CommonEvents::RegisterAppOpenClicked(module);
    CommonEvents::RegisterAppOpenFullScreenContentOpened(module);
    CommonEvents::RegisterAppOpenFullScreenContentFailed(module);
    CommonEvents::RegisterAppOpenFullScreenContentClosed(module);
    CommonEvents::RegisterAppOpenLoaded(module);
    CommonEvents::RegisterAppOpenLoadFailed(module);
    // With the Orvane call further down, two LevelStart events end up in the module. The qualifier
    // alone tells them apart, so copying a line without adjusting it would register one event
    // twice and the other not at all.
    CommonEvents::RegisterLevelStart(module);
    CommonEvents::RegisterLevelWin(module);
    CommonEvents::RegisterLevelLose(module);
    CommonEvents::RegisterFirstWin(module);
    CommonEvents::RegisterLevelSkipped(module);
    CommonEvents::RegisterEarnVirtualCurrency(module);
    CommonEvents::RegisterSpendVirtualCurrency(module);
    CommonEvents::RegisterTutorialCompletion(module);
    CommonEvents::RegisterCompleteLevel1(module);
    CommonEvents::RegisterCompleteLevel5(module);
    CommonEvents::RegisterCompleteLevel10(module);
    CommonEvents::RegisterWinLevel5(module);
    CommonEvents::RegisterWinLevel10(module);
    Orvane::RegisterLevelStart(module);
    Orvane::RegisterLevelEnd(module);
    Pellix::RegisterButtonClick(module);
    // The factory contract and the base factory go in ahead of the Orvane factory, from general to
    // specific.
    RegisterIAnalyticEventFactory(module);
    RegisterBaseAnalyticEventFactory(module);
    RegisterOrvaneAnalyticEventFactory(module);
    // The analytics handler.
    RegisterQentroAnalyticHandler(module);
    RegisterOrvaneAnalyticHandler(module);
    // Runtime permissions.
    RegisterOnRequestPermissionStartSignal(module);
    RegisterOnRequestPermissionCompleteSignal(module);
    RegisterIPermissionService(module);
    RegisterBaseEnginePermissionService(module);
    // Every platform's service is registered on every platform. Which of them is used is not
    // decided in this list.
    RegisterAndroidPermissionService(module);
    RegisterIOSPermissionService(module);
    RegisterDummyPermissionService(module);
    // Deep links.
    RegisterOnDeepLinkActiveSignal(module);
    RegisterDeepLinkService(module);
    // Connectivity.
    RegisterIInternetService(module);
    // Follows IInternetService, its contract by name, and precedes the no-internet service.
    RegisterInternetService(module);
    RegisterQentroNoInternetService(module);
    // Small services and utilities.
    RegisterQentroSoundServices(module);
    RegisterIStoreRatingService(module);
    RegisterDummyStoreRatingService(module);
    RegisterQentroStoreRatingHandler(module);
    RegisterQentroVFXSpawnService(module);
    RegisterIVibrationService(module);
    // Same pattern as the store rating entries above: contract first, then the service.
    RegisterQentroVibrationService(module);
    RegisterLockInputService(module);
    RegisterQentroRateUsService(module);
    RegisterQentroDailyRewardService(module);
    RegisterGameAssetUtil(module);
    RegisterCountryFlags(module);
    RegisterDemo(module);
    RegisterResponsiveCamera(module);
    RegisterAdjustSizeBoxCollider3DWithRectTransform(module);
    RegisterQentroAutoSizeBox2DColliderWithRectTransform(module);
    RegisterStringToIntDictionary(module);
    RegisterToastController(module);
    RegisterQentroAdServiceWrapper(module);
    // The creative variant comes after the plain wrapper. Both are entered unconditionally, so
    // registering them makes no choice between them.
    RegisterQentroAdServiceWrapperCreative(module);
    RegisterCollapsibleMrecView(module);
    // Registered after the view that it looks up on the loaded overlay object. The view goes in
    // through engine::content::RegisterComponent, the service through module.Class.
    RegisterCollapsibleMrecService(module);
    RegisterCreativeService(module);
    // Local notifications.
    RegisterNotificationMappingHelper(module);
    RegisterINotificationService(module);
    // The notification group runs from contract to base class to the Android and dummy variants,
    // as the permission group does, again without platform conditions.
    RegisterBaseEngineNotificationService(module);
    RegisterAndroidEngineNotificationService(module);
    RegisterDummyNotificationService(module);
    // Break ads.
    RegisterIBreakAdsLeadIn(module);
    // The implementation of the lead-in contract. The ad wrapper accepts several bound lead-ins
    // and uses the last one, but that is container order and has nothing to do with the order
    // here.
    RegisterBreakAdsLeadIn(module);
    RegisterBreakAdsPopupView(module);
    RegisterBreakAdsViewHelper(module);
    RegisterBreakAdsPopupPresenter(module);
    // Sound around ads and screen-show hooks.
    RegisterQentroHandleSoundWhenOpenAdsServices(module);
    RegisterIQentroScreenShow(module);
    // Comes after IQentroScreenShow, which it shares its group with; keep that order if more
    // screen-show types are added.
    RegisterQentroScreenShowServices(module);
    // Flying rewards and UI animation helpers.
    RegisterQentroFlyingAnimationView(module);
    RegisterQentroFlyingAnimationController(module);
    RegisterQentroButtonExperienceHelper(module);
    RegisterQentroAnimationHelper(module);
    // Tutorial highlight.
    RegisterHighlightElement(module);
    RegisterHighlightHand(module);
    // Last entry of the module. Whatever is added below it is registered after all the types
    // above.
    RegisterHighlightController(module);
}

} // namespace game_template
