/*
 * Runs 100 registration functions in one fixed order against the module named "game".
 * RegisterTypes takes the registry from its caller, opens the module once and hands the same
 * builder down the list, so all the functions work through one object. They are defined beside
 * their classes and declared here by hand, which keeps the class headers out of this file.
 * Declarations and calls stand in the same order, one call for each declaration, so a new class
 * needs a line in both lists.
 */
#include "game/GameTypes.h"

#include "engine/types/TypeRegistry.h"

// Each class registers itself beside its definition (engine/types/RegisterType.h); this list only
// fixes their order.
namespace game {

// No header shares these declarations with the definitions, so the compiler cannot compare the
// two: a name, namespace or parameter that differs shows up only as an unresolved symbol at link
// time. They have to stay inside namespace game for the same reason.
void RegisterUserLocalData(engine::ModuleBuilder& module);
void RegisterIGameData(engine::ModuleBuilder& module);
void RegisterChooseCharacterBlueprint(engine::ModuleBuilder& module);
void RegisterChooseCharacterRecord(engine::ModuleBuilder& module);
void RegisterChooseCorrectAnswerBlueprint(engine::ModuleBuilder& module);
void RegisterChooseCorrectAnswerRecord(engine::ModuleBuilder& module);
void RegisterPhoneTextingDataBlueprint(engine::ModuleBuilder& module);
void RegisterTextingDataRecord(engine::ModuleBuilder& module);
void RegisterSelectOptionRecord(engine::ModuleBuilder& module);
void RegisterSFXDataBlueprint(engine::ModuleBuilder& module);
void RegisterSFXRecord(engine::ModuleBuilder& module);
void RegisterCharacterVocativeBlueprint(engine::ModuleBuilder& module);
void RegisterCharacterVocativeRecord(engine::ModuleBuilder& module);
void RegisterCharacterGenderVocativeRecord(engine::ModuleBuilder& module);
// The order of the declarations means nothing to the compiler. It mirrors the calls in
// RegisterTypes so that the two lists can be compared side by side: a function declared here but
// not called still builds, and its class is then silently left out.
void RegisterGameStateMachine(engine::ModuleBuilder& module);
void RegisterIGameState(engine::ModuleBuilder& module);
void RegisterPrePlayGameState(engine::ModuleBuilder& module);
void RegisterPlayGameState(engine::ModuleBuilder& module);
void RegisterWinGameState(engine::ModuleBuilder& module);
void RegisterLoseGameState(engine::ModuleBuilder& module);
void RegisterChooseCharacterGenderState(engine::ModuleBuilder& module);
void RegisterGameHomeState(engine::ModuleBuilder& module);
void RegisterGameEndState(engine::ModuleBuilder& module);
// Decor mode's face to the game flow.
void RegisterIDecorModeManager(engine::ModuleBuilder& module);
void RegisterGameRemoteConfig(engine::ModuleBuilder& module);
void RegisterLevelManager(engine::ModuleBuilder& module);
void RegisterIBaseGameplayController(engine::ModuleBuilder& module);
void RegisterBaseGameplayController(engine::ModuleBuilder& module);
void RegisterBaseActionBehavior(engine::ModuleBuilder& module);
void RegisterPlayerInputController(engine::ModuleBuilder& module);
void RegisterPlayerInputManager(engine::ModuleBuilder& module);
void RegisterCharacterClotheController(engine::ModuleBuilder& module);
void RegisterAudioHelper(engine::ModuleBuilder& module);
void RegisterAdsHelper(engine::ModuleBuilder& module);
void RegisterButtonAds(engine::ModuleBuilder& module);
void RegisterBreakAdsHelper(engine::ModuleBuilder& module);
void RegisterTransitionPopupView(engine::ModuleBuilder& module);
void RegisterTransitionPopupPresenter(engine::ModuleBuilder& module);
// Defined by the ENGINE_REGISTER_TYPE block at the end of game/connectivity/NoInternetService.cpp,
// which shows the pattern: the class name goes to the macro, and the block works on the builder
// passed from here.
void RegisterNoInternetService(engine::ModuleBuilder& module);
void RegisterPopupNoInternetScreenView(engine::ModuleBuilder& module);
void RegisterPopupNoInternetScreenPresenter(engine::ModuleBuilder& module);
void RegisterPopupGameplayScreenView(engine::ModuleBuilder& module);
void RegisterPopupGameplayScreenPresenter(engine::ModuleBuilder& module);
void RegisterPopupWinScreenView(engine::ModuleBuilder& module);
void RegisterPopupWinScreenPresenter(engine::ModuleBuilder& module);
void RegisterPopupLoseScreenView(engine::ModuleBuilder& module);
void RegisterPopupLoseScreenPresenter(engine::ModuleBuilder& module);
void RegisterPlayerInputSignal(engine::ModuleBuilder& module);
void RegisterPlayerSwipeDirection(engine::ModuleBuilder& module);
void RegisterGameLifetimeScope(engine::ModuleBuilder& module);
void RegisterLoadingSceneScope(engine::ModuleBuilder& module);
void RegisterMainSceneScope(engine::ModuleBuilder& module);
void RegisterTestSceneScope(engine::ModuleBuilder& module);
void RegisterLoadingScenePresenter(engine::ModuleBuilder& module);
// Touch targets and input, outfits, the option popup, timeline helpers, the home screen and the
// behaviour scaffolding.
void RegisterIInjectable(engine::ModuleBuilder& module);
void RegisterITouchTarget(engine::ModuleBuilder& module);
void RegisterIGameTarget(engine::ModuleBuilder& module);
void RegisterIPointer(engine::ModuleBuilder& module);
void RegisterIDrag(engine::ModuleBuilder& module);
void RegisterIDrop(engine::ModuleBuilder& module);
void RegisterComponentInjectable(engine::ModuleBuilder& module);
void RegisterBaseGameTarget(engine::ModuleBuilder& module);
// The part after "Register" must match the class name given to the macro letter for letter, here
// PointerHander. Another spelling in both lists would still compile, as a different function, and
// then fail to link.
void RegisterPointerHander(engine::ModuleBuilder& module);
void RegisterDragHandler(engine::ModuleBuilder& module);
void RegisterDropHandler(engine::ModuleBuilder& module);
void RegisterEngineActionDragTargetView(engine::ModuleBuilder& module);
void RegisterDragcanResetView(engine::ModuleBuilder& module);
void RegisterEngineActionDropTargetView(engine::ModuleBuilder& module);
void RegisterEngineActionPointerTargetView(engine::ModuleBuilder& module);
void RegisterInjectableManager(engine::ModuleBuilder& module);
void RegisterGameDataState(engine::ModuleBuilder& module);
void RegisterDragDropController(engine::ModuleBuilder& module);
void RegisterBaseActionGameplayController(engine::ModuleBuilder& module);
void RegisterBaseTimelineGameplayController(engine::ModuleBuilder& module);
void RegisterCharacterController(engine::ModuleBuilder& module);
void RegisterSelectOptionItemView(engine::ModuleBuilder& module);
void RegisterSelectOptionGridAdapter(engine::ModuleBuilder& module);
void RegisterSelectOptionPopupView(engine::ModuleBuilder& module);
void RegisterSelectOptionItemPresenter(engine::ModuleBuilder& module);
void RegisterSelectOptionPopupPresenter(engine::ModuleBuilder& module);
void RegisterAutoDeactiveTimeline(engine::ModuleBuilder& module);
void RegisterAutoDeactiveTimelineWithModel(engine::ModuleBuilder& module);
void RegisterUIDialogWorldToScreen(engine::ModuleBuilder& module);
void RegisterUIDialogWorldToScreenTarget(engine::ModuleBuilder& module);
void RegisterAutoTriggerCollide(engine::ModuleBuilder& module);
void RegisterCheatCanvas(engine::ModuleBuilder& module);
void RegisterHomeSimpleScreenPresenter(engine::ModuleBuilder& module);
void RegisterDragToPosition(engine::ModuleBuilder& module);
void RegisterSetNameObject(engine::ModuleBuilder& module);
void RegisterBaseBehavior(engine::ModuleBuilder& module);
void RegisterAnimBehavior(engine::ModuleBuilder& module);
void RegisterMoveBehavior(engine::ModuleBuilder& module);
void RegisterRotateBehavior(engine::ModuleBuilder& module);
void RegisterScaleBehavior(engine::ModuleBuilder& module);
void RegisterBehaviorManager(engine::ModuleBuilder& module);
void RegisterBaseGetData(engine::ModuleBuilder& module);
void RegisterChooseCharacterData(engine::ModuleBuilder& module);
void RegisterChooseCorrectAnswerData(engine::ModuleBuilder& module);
void RegisterGetDataSystem(engine::ModuleBuilder& module);
void RegisterVfxManager(engine::ModuleBuilder& module);

// Explicit calls give the same order in every build. Static initialisers in separate source files
// would run in an order the language leaves open, and a linker may drop an object file from a
// static library when nothing refers to it. There is no catch here: if one registration throws,
// those above it have already run and those below it do not.
void RegisterTypes(engine::TypeRegistry& registry) {
    // The builder needs a name because the functions take it by non-const reference, which cannot
    // bind to a temporary.
    auto module = registry.Module("game");
    // The player's choices.
    RegisterUserLocalData(module);
    // The game's tables.
    RegisterIGameData(module);
    // Blueprint names come ahead of the Record names that follow them, as here. When this function
    // runs, RegisterChooseCharacterRecord has not yet been called from this list, so a table's
    // registration cannot count on its record being registered already.
    RegisterChooseCharacterBlueprint(module);
    RegisterChooseCharacterRecord(module);
    RegisterChooseCorrectAnswerBlueprint(module);
    RegisterChooseCorrectAnswerRecord(module);
    RegisterPhoneTextingDataBlueprint(module);
    RegisterTextingDataRecord(module);
    RegisterSelectOptionRecord(module);
    RegisterSFXDataBlueprint(module);
    RegisterSFXRecord(module);
    RegisterCharacterVocativeBlueprint(module);
    RegisterCharacterVocativeRecord(module);
    RegisterCharacterGenderVocativeRecord(module);
    // The game state machine and its states.
    RegisterGameStateMachine(module);
    // IGameState comes after GameStateMachine but before the states, whereas IGameData opens its
    // group. The list is therefore not interface-first throughout; check the position of an
    // interface before a registration relies on it.
    RegisterIGameState(module);
    RegisterPrePlayGameState(module);
    RegisterPlayGameState(module);
    RegisterWinGameState(module);
    RegisterLoseGameState(module);
    RegisterChooseCharacterGenderState(module);
    RegisterGameHomeState(module);
    RegisterGameEndState(module);
    // Decor mode's face to the game flow.
    RegisterIDecorModeManager(module);
    // The level manager and the remote level order.
    RegisterGameRemoteConfig(module);
    RegisterLevelManager(module);
    // Level-controller bases.
    RegisterIBaseGameplayController(module);
    // Two more names of this family, BaseActionGameplayController and
    // BaseTimelineGameplayController, are registered far below in the last group, so both of them
    // run after everything here.
    RegisterBaseGameplayController(module);
    RegisterBaseActionBehavior(module);
    // Touch input.
    RegisterPlayerInputController(module);
    // Touch input is split over two places: these two classes here, and the target, pointer, drag
    // and drop names in the last group.
    RegisterPlayerInputManager(module);
    // Character outfits.
    RegisterCharacterClotheController(module);
    // Helpers.
    RegisterAudioHelper(module);
    RegisterAdsHelper(module);
    RegisterButtonAds(module);
    RegisterBreakAdsHelper(module);
    // The cover, the offline watcher and the in-level popups.
    RegisterTransitionPopupView(module);
    RegisterTransitionPopupPresenter(module);
    // Runs two calls before PopupNoInternetScreenPresenter, the screen this service opens. That
    // order works because the service's registration block names only the class itself and
    // ITickable; the presenter first matters in Tick.
    RegisterNoInternetService(module);
    RegisterPopupNoInternetScreenView(module);
    RegisterPopupNoInternetScreenPresenter(module);
    RegisterPopupGameplayScreenView(module);
    // Each view in this group is registered directly before its presenter, from the transition
    // popup to the lose popup.
    RegisterPopupGameplayScreenPresenter(module);
    RegisterPopupWinScreenView(module);
    RegisterPopupWinScreenPresenter(module);
    RegisterPopupLoseScreenView(module);
    RegisterPopupLoseScreenPresenter(module);
    // The input signals.
    RegisterPlayerInputSignal(module);
    RegisterPlayerSwipeDirection(module);
    // The project and scene scopes.
    RegisterGameLifetimeScope(module);
    RegisterLoadingSceneScope(module);
    RegisterMainSceneScope(module);
    RegisterTestSceneScope(module);
    // The loading scene.
    RegisterLoadingScenePresenter(module);
    // Touch targets and input, outfits, the option popup, timeline helpers, the home screen and
    // the behaviour scaffolding.
    RegisterIInjectable(module);
    RegisterITouchTarget(module);
    RegisterIGameTarget(module);
    RegisterIPointer(module);
    RegisterIDrag(module);
    RegisterIDrop(module);
    // The six interface names are done by this point, from IInjectable to IDrop. The three
    // handlers below then follow the pointer, drag, drop order of their interfaces.
    RegisterComponentInjectable(module);
    RegisterBaseGameTarget(module);
    RegisterPointerHander(module);
    RegisterDragHandler(module);
    RegisterDropHandler(module);
    RegisterEngineActionDragTargetView(module);
    RegisterDragcanResetView(module);
    RegisterEngineActionDropTargetView(module);
    RegisterEngineActionPointerTargetView(module);
    RegisterInjectableManager(module);
    RegisterGameDataState(module);
    RegisterDragDropController(module);
    RegisterBaseActionGameplayController(module);
    RegisterBaseTimelineGameplayController(module);
    RegisterCharacterController(module);
    // Unlike the in-level popups, these are not paired view by presenter: both views and the grid
    // adapter come first, then both presenters, with the item ahead of the popup each time.
    RegisterSelectOptionItemView(module);
    RegisterSelectOptionGridAdapter(module);
    RegisterSelectOptionPopupView(module);
    RegisterSelectOptionItemPresenter(module);
    RegisterSelectOptionPopupPresenter(module);
    RegisterAutoDeactiveTimeline(module);
    RegisterAutoDeactiveTimelineWithModel(module);
    RegisterUIDialogWorldToScreen(module);
    RegisterUIDialogWorldToScreenTarget(module);
    RegisterAutoTriggerCollide(module);
    RegisterCheatCanvas(module);
    RegisterHomeSimpleScreenPresenter(module);
    RegisterDragToPosition(module);
    RegisterSetNameObject(module);
    // Two runs of the same shape start here: BaseBehavior, four behaviours and BehaviorManager,
    // then BaseGetData, two data classes and GetDataSystem. A new behaviour fits between the base
    // and the manager.
    RegisterBaseBehavior(module);
    RegisterAnimBehavior(module);
    RegisterMoveBehavior(module);
    RegisterRotateBehavior(module);
    RegisterScaleBehavior(module);
    RegisterBehaviorManager(module);
    RegisterBaseGetData(module);
    RegisterChooseCharacterData(module);
    RegisterChooseCorrectAnswerData(module);
    RegisterGetDataSystem(module);
    // The builder is a local and ends with this function, so no registration may keep a reference
    // to it for later use.
    RegisterVfxManager(module);
}

} // namespace game
