/*
 * Adds the mini-games' classes to the engine's type registry under one module. RegisterTypes opens
 * the module and passes the same builder to one function per class, each of which adds its own
 * entry. Those functions are defined by ENGINE_REGISTER_TYPE in the classes' own source files and
 * are declared here by hand, so no class header has to be included. The sequence of the calls is
 * the registration order; the sequence of the declarations has no effect and merely mirrors it.
 */
#include "minigames/MinigamesTypes.h"

#include "engine/types/TypeRegistry.h"

// Each class registers itself beside its definition (engine/types/RegisterType.h); this list only
// fixes their order.
namespace minigames {

// The dice duel.
void RegisterDiceFace(engine::ModuleBuilder& module);
// A new class needs three things: its ENGINE_REGISTER_TYPE block, a declaration here and a call in
// RegisterTypes. A call whose definition is absent fails at link time, but a declaration that is
// never called builds without complaint and leaves the class out of this module.
void RegisterDiceController(engine::ModuleBuilder& module);
void RegisterLevel6Controller(engine::ModuleBuilder& module);
void RegisterLv6VeryClosePopupView(engine::ModuleBuilder& module);
void RegisterLv6VeryClosePopupPresenter(engine::ModuleBuilder& module);
// Tic-tac-toe.
void RegisterTicTacToeCell(engine::ModuleBuilder& module);
void RegisterLevel10Controller(engine::ModuleBuilder& module);

// These declarations must stay inside namespace minigames, where the registration blocks stand.
// Moved outside it, they would name different functions and the calls would not link.
void RegisterPhoneTextingScreenView(engine::ModuleBuilder& module);
void RegisterOptionItemView(engine::ModuleBuilder& module);
void RegisterTextingItemView(engine::ModuleBuilder& module);
// One full example of the pattern: the block ENGINE_REGISTER_TYPE(BoxImageChat, ...) in
// minigames/chat/BoxImageChat.cpp gives this function its body, and RegisterTypes calls it between
// the texting item and the chat presenter.
void RegisterBoxImageChat(engine::ModuleBuilder& module);
void RegisterPhoneTextingScreenPresenter(engine::ModuleBuilder& module);
void RegisterPopupPreviewImageScreenView(engine::ModuleBuilder& module);
void RegisterPopupPreviewImageScreenPresenter(engine::ModuleBuilder& module);
void RegisterLocalModelPhoneTextingScreenPresenter(engine::ModuleBuilder& module);
void RegisterPhoneTextingGameController(engine::ModuleBuilder& module);
// The function name is built from the class name given to the macro, so renaming a class means
// changing both its declaration and its call here.
void RegisterLevel3RemakeController(engine::ModuleBuilder& module);
// The delete-messages game.
void RegisterMessageItem(engine::ModuleBuilder& module);
void RegisterMiniGameDeleteMessageUIView(engine::ModuleBuilder& module);
void RegisterMiniGameDeleteMessageUIPresenter(engine::ModuleBuilder& module);
void RegisterDeleteMessageController(engine::ModuleBuilder& module);
// The sort-apps game.
void RegisterIconAppView(engine::ModuleBuilder& module);
void RegisterGroupAppView(engine::ModuleBuilder& module);
void RegisterMiniGameSortAppsUIView(engine::ModuleBuilder& module);
void RegisterMiniGameSortAppsUIPresenter(engine::ModuleBuilder& module);
void RegisterSortingAppGameController(engine::ModuleBuilder& module);
void RegisterLuckyBarArrow(engine::ModuleBuilder& module);
void RegisterLevel9TapTimelineScreenView(engine::ModuleBuilder& module);
void RegisterLevel9TapTimelineScreenPresenter(engine::ModuleBuilder& module);
void RegisterLevel9TapTimelineController(engine::ModuleBuilder& module);
// Mind the spelling in this group: the view and the presenter have "TimeLine" with a capital L,
// the controller has "Timeline". The names must match their definitions letter for letter or the
// link fails.
void RegisterLevel15TapPercentTimeLinePopupView(engine::ModuleBuilder& module);
void RegisterLevel15TapPercentTimeLineScreenPresenter(engine::ModuleBuilder& module);
void RegisterLevel15TapPercentTimelineController(engine::ModuleBuilder& module);
void RegisterLevel24TapPercentTimeline(engine::ModuleBuilder& module);
void RegisterLevel26TapGrowBabyScreenView(engine::ModuleBuilder& module);
void RegisterLevel26TapGrowBabyScreenPresenter(engine::ModuleBuilder& module);
void RegisterLevel26TapGrowBabyController(engine::ModuleBuilder& module);
void RegisterLevel16SecretTextingPopupView(engine::ModuleBuilder& module);
void RegisterLevel16SecretTextingPopupPresenter(engine::ModuleBuilder& module);
void RegisterLevel16SecretTextingController(engine::ModuleBuilder& module);
// The word order differs from the neighbouring levels, with "Popup" ahead of the level number; the
// controller two lines down has the usual form.
void RegisterPopupLevel8View(engine::ModuleBuilder& module);
void RegisterPopupLevel8ScreenPresenter(engine::ModuleBuilder& module);
void RegisterLevel8Controller(engine::ModuleBuilder& module);
void RegisterLevel28ChooseBabyGenderScreenView(engine::ModuleBuilder& module);
void RegisterLevel28NameBabyScreenView(engine::ModuleBuilder& module);
void RegisterLevel28ChooseBabyGenderScreenPresenter(engine::ModuleBuilder& module);
void RegisterLevel28NameBabyScreenPresenter(engine::ModuleBuilder& module);
void RegisterLevel28NameBabyController(engine::ModuleBuilder& module);
// The pick levels and the gender chooser.
void RegisterChooseDressPopupView(engine::ModuleBuilder& module);
void RegisterChooseDressPopupPresenter(engine::ModuleBuilder& module);
void RegisterChooseDressGameController(engine::ModuleBuilder& module);
void RegisterGiftLevelScreenView(engine::ModuleBuilder& module);
void RegisterGiftLevelScreenPresenter(engine::ModuleBuilder& module);
void RegisterGiftGameplayController(engine::ModuleBuilder& module);
void RegisterBoxPointerTarget(engine::ModuleBuilder& module);
void RegisterCharacterOpenBox(engine::ModuleBuilder& module);
void RegisterChooseBoxGiftGameController(engine::ModuleBuilder& module);
void RegisterChooseCharacterGameObject(engine::ModuleBuilder& module);

// The timeline option levels, the popcorn level and their dormant screens.
void RegisterLevel2RemakeController(engine::ModuleBuilder& module);
void RegisterLevel12SelectOptionController(engine::ModuleBuilder& module);
void RegisterInstaRecordingScreen(engine::ModuleBuilder& module);
void RegisterLevel4Controller(engine::ModuleBuilder& module);
void RegisterCornSeed(engine::ModuleBuilder& module);
// The "Lv2" and "Level2" prefixes are both in use for separate classes, so a search for one form
// does not find the other.
void RegisterLv2RemakeOptionView(engine::ModuleBuilder& module);
void RegisterLv2RemakeOptionPopupView(engine::ModuleBuilder& module);
void RegisterLevel4ScreenView(engine::ModuleBuilder& module);
void RegisterLevel4ScreenPresenter(engine::ModuleBuilder& module);
void RegisterLevel4ScreenOption(engine::ModuleBuilder& module);
// The pregnancy test.
void RegisterPregnancyTest(engine::ModuleBuilder& module);
// The drag, swipe and trigger tasks.
void RegisterRoachVacuumCollider(engine::ModuleBuilder& module);
void RegisterLevel14CleanFloorController(engine::ModuleBuilder& module);
void RegisterPizzaIngredientDragView(engine::ModuleBuilder& module);
void RegisterPizzaTray(engine::ModuleBuilder& module);
void RegisterPizzaGameController(engine::ModuleBuilder& module);
void RegisterBabyPowder(engine::ModuleBuilder& module);
void RegisterLevel30TargetView(engine::ModuleBuilder& module);
void RegisterLevel30CleanBabyController(engine::ModuleBuilder& module);
void RegisterLightBulbController(engine::ModuleBuilder& module);
void RegisterLevel13LightBulbController(engine::ModuleBuilder& module);
void RegisterLevel21PaintFace(engine::ModuleBuilder& module);

// Runs straight through with no branch and no error handling, so an exception from one
// registration leaves the later ones undone. The caller has to keep the place among the modules
// that the header states, because classes here build on types from the game module.
void RegisterTypes(engine::TypeRegistry& registry) {
    // Kept in a named variable because each function takes the builder by non-const reference,
    // which could not bind to a temporary. It also means that all the entries below go into this
    // one module.
    auto module = registry.Module("minigames");
    // The dice duel.
    RegisterDiceFace(module);
    // In this group the controllers come ahead of the popup's view and presenter; the chat and
    // most later groups put them last. Follow the order of the group you are editing.
    RegisterDiceController(module);
    RegisterLevel6Controller(module);
    RegisterLv6VeryClosePopupView(module);
    RegisterLv6VeryClosePopupPresenter(module);
    // Tic-tac-toe.
    RegisterTicTacToeCell(module);
    RegisterLevel10Controller(module);
    // The phone chat.
    RegisterPhoneTextingScreenView(module);
    // The parts shown inside the chat are registered between its screen view and its presenter.
    RegisterOptionItemView(module);
    RegisterTextingItemView(module);
    RegisterBoxImageChat(module);
    RegisterPhoneTextingScreenPresenter(module);
    RegisterPopupPreviewImageScreenView(module);
    RegisterPopupPreviewImageScreenPresenter(module);
    // Comes after the plain chat presenter and the preview popup; keep it behind them when adding
    // chat types.
    RegisterLocalModelPhoneTextingScreenPresenter(module);
    // The chat levels.
    RegisterPhoneTextingGameController(module);
    // Its entry names game::BaseGameplayController as the base and also makes the class
    // injectable, so this call does more than list a component.
    RegisterLevel3RemakeController(module);
    // The delete-messages game.
    RegisterMessageItem(module);
    // The usual shape of a group: the item, then the view, the presenter and last the controller.
    RegisterMiniGameDeleteMessageUIView(module);
    RegisterMiniGameDeleteMessageUIPresenter(module);
    RegisterDeleteMessageController(module);
    // The sort-apps game.
    RegisterIconAppView(module);
    RegisterGroupAppView(module);
    RegisterMiniGameSortAppsUIView(module);
    RegisterMiniGameSortAppsUIPresenter(module);
    RegisterSortingAppGameController(module);
    // The tap-timeline and lucky-bar levels.
    RegisterLuckyBarArrow(module);
    RegisterLevel9TapTimelineScreenView(module);
    RegisterLevel9TapTimelineScreenPresenter(module);
    RegisterLevel9TapTimelineController(module);
    RegisterLevel15TapPercentTimeLinePopupView(module);
    RegisterLevel15TapPercentTimeLineScreenPresenter(module);
    RegisterLevel15TapPercentTimelineController(module);
    // The only entry for this level; it has no view or presenter of its own in the list.
    RegisterLevel24TapPercentTimeline(module);
    // The tap-to-grow level.
    RegisterLevel26TapGrowBabyScreenView(module);
    RegisterLevel26TapGrowBabyScreenPresenter(module);
    RegisterLevel26TapGrowBabyController(module);
    // The secret-texting level.
    RegisterLevel16SecretTextingPopupView(module);
    RegisterLevel16SecretTextingPopupPresenter(module);
    RegisterLevel16SecretTextingController(module);
    // Guess the food and name the baby.
    RegisterPopupLevel8View(module);
    RegisterPopupLevel8ScreenPresenter(module);
    RegisterLevel8Controller(module);
    // Two screens share this level, so both views come first, then both presenters, then the
    // single controller.
    RegisterLevel28ChooseBabyGenderScreenView(module);
    RegisterLevel28NameBabyScreenView(module);
    RegisterLevel28ChooseBabyGenderScreenPresenter(module);
    RegisterLevel28NameBabyScreenPresenter(module);
    RegisterLevel28NameBabyController(module);
    // The pick levels and the gender chooser.
    RegisterChooseDressPopupView(module);
    RegisterChooseDressPopupPresenter(module);
    RegisterChooseDressGameController(module);
    RegisterGiftLevelScreenView(module);
    RegisterGiftLevelScreenPresenter(module);
    RegisterGiftGameplayController(module);
    RegisterBoxPointerTarget(module);
    RegisterCharacterOpenBox(module);
    RegisterChooseBoxGiftGameController(module);
    // Stands after the box game's controller and has no view or presenter beside it.
    RegisterChooseCharacterGameObject(module);
    // The timeline option levels, the popcorn level and their dormant screens.
    RegisterLevel2RemakeController(module);
    RegisterLevel12SelectOptionController(module);
    RegisterInstaRecordingScreen(module);
    // Registered ahead of its own screen's view, presenter and option, which follow further down.
    RegisterLevel4Controller(module);
    RegisterCornSeed(module);
    RegisterLv2RemakeOptionView(module);
    RegisterLv2RemakeOptionPopupView(module);
    RegisterLevel4ScreenView(module);
    RegisterLevel4ScreenPresenter(module);
    RegisterLevel4ScreenOption(module);
    // The pregnancy test.
    RegisterPregnancyTest(module);
    // The drag, swipe and trigger tasks.
    RegisterRoachVacuumCollider(module);
    // Each task in this group lists its parts first and its controller after them, as with the
    // ingredient, the tray and then the pizza controller.
    RegisterLevel14CleanFloorController(module);
    RegisterPizzaIngredientDragView(module);
    RegisterPizzaTray(module);
    RegisterPizzaGameController(module);
    RegisterBabyPowder(module);
    RegisterLevel30TargetView(module);
    RegisterLevel30CleanBabyController(module);
    RegisterLightBulbController(module);
    RegisterLevel13LightBulbController(module);
    // The last entry of the module; a new group can be added after it without moving the existing
    // order.
    RegisterLevel21PaintFace(module);
}

} // namespace minigames
