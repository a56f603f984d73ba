/*
 * Registers the types of the meta module with the engine's type registry, in one fixed sequence.
 * RegisterTypes opens the "meta" module once and passes the same builder to one free function per
 * class; the functions are declared here and defined elsewhere. A class therefore takes part
 * through two entries, a declaration in the upper half and a call in the lower half. Nothing is
 * looked up or collected automatically, so the order of the calls is the order of registration.
 */
#include "meta/MetaTypes.h"

#include "engine/types/TypeRegistry.h"

// Each class registers itself beside its definition (engine/types/RegisterType.h); this list only
// fixes their order.
namespace meta {

// The racing event.
void RegisterQentroEventRacingData(engine::ModuleBuilder& module);
// These declarations are written by hand, so name, namespace and parameter have to match the
// definition exactly. A mismatch still compiles here and shows only at link time, as an unresolved
// symbol.
void RegisterQentroEventRacingDataController(engine::ModuleBuilder& module);
void RegisterQentroRacingRowView(engine::ModuleBuilder& module);
void RegisterQentroRacingEventScreenView(engine::ModuleBuilder& module);
void RegisterQentroRacingEventScreenPresenter(engine::ModuleBuilder& module);
// The choice slider.
void RegisterQentroChoiceSlider(engine::ModuleBuilder& module);
// The cheat tools and the creative level select.
void RegisterOrvaneCheatView(engine::ModuleBuilder& module);
void RegisterOrvaneCheatGenerate(engine::ModuleBuilder& module);
void RegisterNewCreativeService(engine::ModuleBuilder& module);
void RegisterCreativeSelectLevelView(engine::ModuleBuilder& module);

// Quests (meta/quest/).
void RegisterIReward(engine::ModuleBuilder& module);
// A declaration alone registers nothing. If the matching call in RegisterTypes is left out, this
// still compiles and links, and the class is simply not registered from here.
void RegisterBaseReward(engine::ModuleBuilder& module);
void RegisterCurrencyReward(engine::ModuleBuilder& module);
void RegisterIRedirectTarget(engine::ModuleBuilder& module);
void RegisterBaseRedirectTarget(engine::ModuleBuilder& module);
void RegisterOpenScreenRedirectTarget(engine::ModuleBuilder& module);
void RegisterChangeStateRedirectTarget(engine::ModuleBuilder& module);
void RegisterICondition(engine::ModuleBuilder& module);
void RegisterBaseCondition(engine::ModuleBuilder& module);
void RegisterCollectCurrencyCondition(engine::ModuleBuilder& module);
void RegisterCompleteQuestCondition(engine::ModuleBuilder& module);
void RegisterCompleteQuestCountCondition(engine::ModuleBuilder& module);
void RegisterReachLevelCondition(engine::ModuleBuilder& module);
void RegisterAfterTimeCondition(engine::ModuleBuilder& module);
void RegisterBeforeTimeCondition(engine::ModuleBuilder& module);
void RegisterInTimeRangeCondition(engine::ModuleBuilder& module);
void RegisterNewDayCondition(engine::ModuleBuilder& module);
void RegisterNewWeekCondition(engine::ModuleBuilder& module);
void RegisterNewMonthCondition(engine::ModuleBuilder& module);
void RegisterWatchAdCountCondition(engine::ModuleBuilder& module);
void RegisterQuestRecord(engine::ModuleBuilder& module);
void RegisterQentroQuestBlueprint(engine::ModuleBuilder& module);
void RegisterQentroQuestProgress(engine::ModuleBuilder& module);
void RegisterQuest(engine::ModuleBuilder& module);
void RegisterQuestStatusChangedSignal(engine::ModuleBuilder& module);
void RegisterClaimAllQuestSignal(engine::ModuleBuilder& module);
void RegisterQentroQuestController(engine::ModuleBuilder& module);
void RegisterQentroQuestManager(engine::ModuleBuilder& module);

// The first-time tutorial (meta/ftue/).
void RegisterIFtueCondition(engine::ModuleBuilder& module);
// The declarations have no effect on order: this tutorial block stands before the quest screens
// here, but its calls run after theirs.
void RegisterFTUEEnoughCurrencyCondition(engine::ModuleBuilder& module);
void RegisterFTUELoseCountCondition(engine::ModuleBuilder& module);
void RegisterFTUEPassedLevelCondition(engine::ModuleBuilder& module);
void RegisterQentroFTUEHelper(engine::ModuleBuilder& module);
void RegisterQentroFTUEController(engine::ModuleBuilder& module);
void RegisterQentroFTUESystem(engine::ModuleBuilder& module);
void RegisterFTUEBaseListen(engine::ModuleBuilder& module);
void RegisterFTUEListenScreenShow(engine::ModuleBuilder& module);

// The quest screens (meta/quest/ui/).
void RegisterQentroQuestPopupTabButton(engine::ModuleBuilder& module);
void RegisterQentroQuestListItemView(engine::ModuleBuilder& module);
void RegisterQentroQuestListItemPresenter(engine::ModuleBuilder& module);
void RegisterQentroQuestListItemAdapter(engine::ModuleBuilder& module);
void RegisterQentroQuestListView(engine::ModuleBuilder& module);
void RegisterQentroQuestChestItemView(engine::ModuleBuilder& module);
void RegisterQentroQuestChestView(engine::ModuleBuilder& module);
void RegisterQentroQuestPopupView(engine::ModuleBuilder& module);
void RegisterQentroQuestPopupPresenter(engine::ModuleBuilder& module);
void RegisterQentroQuestNotificationView(engine::ModuleBuilder& module);

// Runs straight through with no conditions, so every call below is made each time. Nothing here
// guards against a second run on the same registry; what that would do is up to the registry and
// the functions called.
void RegisterTypes(engine::TypeRegistry& registry) {
    // Kept in a named variable because the functions take a non-const reference, which a temporary
    // could not bind to. Handing the one builder to all of them puts every type in the same
    // module.
    [[maybe_unused]] auto module = registry.Module("meta");
    // The racing event.
    RegisterQentroEventRacingData(module);
    RegisterQentroEventRacingDataController(module);
    RegisterQentroRacingRowView(module);
    RegisterQentroRacingEventScreenView(module);
    RegisterQentroRacingEventScreenPresenter(module);
    // The choice slider.
    RegisterQentroChoiceSlider(module);
    // The cheat tools and the creative level select.
    RegisterOrvaneCheatView(module);
    // The cheat tools are registered like everything else, without a build switch around them.
    RegisterOrvaneCheatGenerate(module);
    RegisterNewCreativeService(module);
    RegisterCreativeSelectLevelView(module);

    // Quests.
    RegisterIReward(module);
    RegisterBaseReward(module);
    RegisterCurrencyReward(module);
    RegisterIRedirectTarget(module);
    RegisterBaseRedirectTarget(module);
    RegisterOpenScreenRedirectTarget(module);
    RegisterChangeStateRedirectTarget(module);
    RegisterICondition(module);
    RegisterBaseCondition(module);
    // The eleven concrete conditions run from here to RegisterWatchAdCountCondition; a new one
    // needs its own line among them.
    RegisterCollectCurrencyCondition(module);
    RegisterCompleteQuestCondition(module);
    RegisterCompleteQuestCountCondition(module);
    RegisterReachLevelCondition(module);
    RegisterAfterTimeCondition(module);
    RegisterBeforeTimeCondition(module);
    RegisterInTimeRangeCondition(module);
    RegisterNewDayCondition(module);
    RegisterNewWeekCondition(module);
    RegisterNewMonthCondition(module);
    RegisterWatchAdCountCondition(module);
    // From here on come the quest data, signals, controller and manager, after the three families
    // above.
    RegisterQuestRecord(module);
    RegisterQentroQuestBlueprint(module);
    RegisterQentroQuestProgress(module);
    RegisterQuest(module);
    RegisterQuestStatusChangedSignal(module);
    RegisterClaimAllQuestSignal(module);
    RegisterQentroQuestController(module);
    RegisterQentroQuestManager(module);

    // The quest screens.
    RegisterQentroQuestPopupTabButton(module);
    // The quest screens are registered after the whole quest group, so all of the quest types are
    // already in the module by this point.
    RegisterQentroQuestListItemView(module);
    RegisterQentroQuestListItemPresenter(module);
    RegisterQentroQuestListItemAdapter(module);
    RegisterQentroQuestListView(module);
    RegisterQentroQuestChestItemView(module);
    RegisterQentroQuestChestView(module);
    RegisterQentroQuestPopupView(module);
    RegisterQentroQuestPopupPresenter(module);
    RegisterQentroQuestNotificationView(module);

    // The first-time tutorial.
    RegisterIFtueCondition(module);
    // The tutorial follows the same pattern, with RegisterIFtueCondition ahead of the three
    // conditions.
    RegisterFTUEEnoughCurrencyCondition(module);
    RegisterFTUELoseCountCondition(module);
    RegisterFTUEPassedLevelCondition(module);
    RegisterQentroFTUEHelper(module);
    RegisterQentroFTUEController(module);
    RegisterQentroFTUESystem(module);
    RegisterFTUEBaseListen(module);
    // Last call of the sequence, placed after RegisterFTUEBaseListen in the same base-first order.
    RegisterFTUEListenScreenShow(module);
}

} // namespace meta
