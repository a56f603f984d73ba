#include "template/TemplateTypes.h"

#include "engine/types/TypeRegistry.h"

// Each class registers itself beside its definition (engine/types/RegisterType.h); this list only
// fixes their order.
namespace game_template {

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
void RegisterQentroDailyRewardController(engine::ModuleBuilder& module);
void RegisterQentroFTUEDataController(engine::ModuleBuilder& module);
void RegisterQentroGameSessionDataController(engine::ModuleBuilder& module);
void RegisterQentroSettingDataController(engine::ModuleBuilder& module);
void RegisterQentroAdsController(engine::ModuleBuilder& module);
void RegisterQentroCommonController(engine::ModuleBuilder& module);

void RegisterTypes(engine::TypeRegistry& registry) {
    auto module = registry.Module("template");
    // The player profile: its contracts, then its records in the order they are loaded and saved.
    RegisterIQentroLocalData(module);
    RegisterIQentroControllerData(module);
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
    RegisterQentroLevelDataController(module);
    RegisterQentroInventoryDataController(module);
    // State machine.
    RegisterIState(module);
    RegisterIStateMachine(module);
    RegisterStateMachine(module);
    // Template signals.
    RegisterIHaveStepId(module);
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
    RegisterQentroOnUpdateCollapMrecStateSignal(module);
    RegisterOnStateEnterSignal(module);
    RegisterOnStateExitSignal(module);
    RegisterChangeLevelCreativeSignal(module);
    // Template tables (the miscellaneous-parameter table is the data tables' own).
    RegisterQentroLevelBlueprint(module);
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
    RegisterQentroRewardRecord(module);
    RegisterQentroFTUEBlueprint(module);
    RegisterQentroFTUERecord(module);
    RegisterRequireCondition(module);
    RegisterQentroNotificationBlueprint(module);
    RegisterQentroNotificationRecord(module);
    RegisterQentroNotificationDataBlueprint(module);
    RegisterQentroNotificationDataRecord(module);
    // Feature configuration.
    RegisterQentroFeatureConfig(module);
    RegisterGameFeaturesSetting(module);
    // The daily reward and the other data controllers.
    RegisterQentroDailyRewardController(module);
    RegisterQentroFTUEDataController(module);
    RegisterQentroGameSessionDataController(module);
    RegisterQentroSettingDataController(module);
    RegisterQentroAdsController(module);
    RegisterQentroCommonController(module);
}

} // namespace game_template
