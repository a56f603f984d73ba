/*
 * Enters the classes of the screen layer in the type registry as one module. Each class has a free
 * registration function, declared here and defined elsewhere; RegisterTypes opens the module and
 * passes its builder to them one after another. Every function declared here is called exactly
 * once, so a new class needs two edits: a declaration in the right namespace and a call at the
 * wanted place.
 */
#include "template_screens/TemplateScreensTypes.h"

#include "engine/types/TypeRegistry.h"

// Each class registers itself beside its definition (engine/types/RegisterType.h); this list only
// fixes their order.
namespace template_screens {

// These declarations take the place of a header, so the compiler cannot compare them with the
// definitions. A name, namespace or parameter that differs still compiles here and shows up only
// as an unresolved symbol at link time.
void RegisterQentroBaseScreenUtils(engine::ModuleBuilder& module);
void RegisterQentroLoadingScreenView(engine::ModuleBuilder& module);
void RegisterQentroLoadingScreenPresenter(engine::ModuleBuilder& module);
void RegisterAttSceneScope(engine::ModuleBuilder& module);
void RegisterAppTrackingController(engine::ModuleBuilder& module);
void RegisterQentroAdsButton(engine::ModuleBuilder& module);
void RegisterQentroCurrencyView(engine::ModuleBuilder& module);
void RegisterQentroBlendButton(engine::ModuleBuilder& module);
void RegisterQentroOnOffButton(engine::ModuleBuilder& module);
void RegisterQentroLuckyBarView(engine::ModuleBuilder& module);
void RegisterQentroStarRateView(engine::ModuleBuilder& module);
void RegisterQentroSettingButtonView(engine::ModuleBuilder& module);
void RegisterQentroGameplayScreen(engine::ModuleBuilder& module);
void RegisterQentroGameplayScreenPresenter(engine::ModuleBuilder& module);
void RegisterQentroLoseScreenView(engine::ModuleBuilder& module);
void RegisterQentroWinScreenView(engine::ModuleBuilder& module);
void RegisterBaseEndGameScreenView(engine::ModuleBuilder& module);
// The spelling changes within this group: OP2 in the two screens, Op2 in their two presenters.
// Identifiers are case-sensitive, so each must be written as its definition has it.
void RegisterQentroLoseOP2Screen(engine::ModuleBuilder& module);
void RegisterQentroWinOP2Screen(engine::ModuleBuilder& module);
void RegisterQentroLoseScreenPresenter(engine::ModuleBuilder& module);
void RegisterQentroWinScreenPresenter(engine::ModuleBuilder& module);
void RegisterQentroLoseOp2Presenter(engine::ModuleBuilder& module);
void RegisterQentroWinOp2ScreenPresenter(engine::ModuleBuilder& module);
void RegisterQentroSettingPopupView(engine::ModuleBuilder& module);
void RegisterQentroSettingPopupPresenter(engine::ModuleBuilder& module);
void RegisterQentroBlendButtonSettingPopupView(engine::ModuleBuilder& module);
void RegisterQentroBlendButtonSettingPopupPresenter(engine::ModuleBuilder& module);

namespace CollectionNew {
// The nested namespace is part of each function's identity. RegisterItemCollectionItemView and
// RegisterItemCollectionItemPresenter are declared again in Collection::Elements, and only the
// namespace keeps the two pairs apart.
void RegisterQentroNewCollectionScreen(engine::ModuleBuilder& module);
void RegisterQentroNewCollectionScreenPresenter(engine::ModuleBuilder& module);
void RegisterItemCollectionItemView(engine::ModuleBuilder& module);
void RegisterItemCollectionItemPresenter(engine::ModuleBuilder& module);
void RegisterItemCollectionGridAdapter(engine::ModuleBuilder& module);
void RegisterTopButtonBarItemView(engine::ModuleBuilder& module);
void RegisterTopButtonPresenter(engine::ModuleBuilder& module);
void RegisterTopButtonBarAdapter(engine::ModuleBuilder& module);
void RegisterQentroCollectionItemViewHelper(engine::ModuleBuilder& module);
} // namespace CollectionNew
void RegisterQentroHomeSimpleScreenView(engine::ModuleBuilder& module);
void RegisterQentroHomeTapToPlayScreenView(engine::ModuleBuilder& module);
void RegisterQentroLevelItemView(engine::ModuleBuilder& module);
void RegisterQentroLevelItemWithStarView(engine::ModuleBuilder& module);
void RegisterQentroLevelItemPresenter(engine::ModuleBuilder& module);
void RegisterQentroLevelGridAdapter(engine::ModuleBuilder& module);
void RegisterQentroLevelSelectScreenView(engine::ModuleBuilder& module);
void RegisterQentroHomeSimpleScreenPresenter(engine::ModuleBuilder& module);
void RegisterQentroHomeTapToPlayScreenPresenter(engine::ModuleBuilder& module);
void RegisterQentroLevelSelectScreenPresenter(engine::ModuleBuilder& module);
void RegisterQentroDailyRewardItemView(engine::ModuleBuilder& module);
void RegisterQentroDailyRewardItemPresenter(engine::ModuleBuilder& module);
void RegisterQentroDailyRewardItemViewHelper(engine::ModuleBuilder& module);
void RegisterQentroDailyRewardItemAdapter(engine::ModuleBuilder& module);
void RegisterQentroDailyRewardPackView(engine::ModuleBuilder& module);
void RegisterQentroDailyRewardPackPresenter(engine::ModuleBuilder& module);
void RegisterQentroDailyRewardPackViewHelper(engine::ModuleBuilder& module);
void RegisterQentroDailyRewardPackAdapter(engine::ModuleBuilder& module);
void RegisterQentroDailyRewardPopupView(engine::ModuleBuilder& module);
void RegisterDailyRewardAnimationHelper(engine::ModuleBuilder& module);
void RegisterQentroDailyRewardPopupPresenter(engine::ModuleBuilder& module);
// The leaderboard popup.
void RegisterQentroLeaderboardItemView(engine::ModuleBuilder& module);
void RegisterQentroLeaderboardItemPresenter(engine::ModuleBuilder& module);
void RegisterQentroLeaderboardAdapter(engine::ModuleBuilder& module);
void RegisterQentroLeaderboardPopupView(engine::ModuleBuilder& module);
// Spelled LeaderBoard, with a capital B, unlike the four names above it.
void RegisterQentroLeaderBoardPopupPresenter(engine::ModuleBuilder& module);

void RegisterQentroConnectErrorPopupView(engine::ModuleBuilder& module);
// The name has no Popup in it, although the view's name does.
void RegisterQentroConnectErrorPresenter(engine::ModuleBuilder& module);
void RegisterQentroItemUnlockPopupView(engine::ModuleBuilder& module);
void RegisterQentroItemUnlockPopupPresenter(engine::ModuleBuilder& module);
void RegisterQentroSuggestPopupView(engine::ModuleBuilder& module);
void RegisterQentroSuggestPopupPresenter(engine::ModuleBuilder& module);
void RegisterQentroRateGamePopupView(engine::ModuleBuilder& module);
void RegisterQentroRateGamePopupPresenter(engine::ModuleBuilder& module);

void RegisterBottomBarNavigatorTabButtonView(engine::ModuleBuilder& module);
void RegisterQentroBottomNavigatorBarView(engine::ModuleBuilder& module);
void RegisterQentroBadgeNotifyView(engine::ModuleBuilder& module);
void RegisterQentroBadgeNotifySystem(engine::ModuleBuilder& module);

namespace Collection {
void RegisterQentroCollectionScreenView(engine::ModuleBuilder& module);
void RegisterQentroCollectionScreenPresenter(engine::ModuleBuilder& module);
namespace Base {
void RegisterBaseItemCollectionView(engine::ModuleBuilder& module);
} // namespace Base
namespace Elements {
// A different function from the one of the same name in CollectionNew; a call without its
// namespace would find neither from RegisterTypes.
void RegisterItemCollectionItemView(engine::ModuleBuilder& module);
void RegisterItemCollectionItemPresenter(engine::ModuleBuilder& module);
void RegisterItemCollectionAdapter(engine::ModuleBuilder& module);
} // namespace Elements
} // namespace Collection

// Runs the registrations strictly in the order written. An exception from one of them leaves this
// function at once, so the classes after it are not registered. Each call is also a real reference
// to the function, which makes the linker bring in the class's object file even from a static
// library.
void RegisterTypes(engine::TypeRegistry& registry) {
    // A named local, because the functions take the builder by non-const reference and could not
    // bind to a temporary. All of them add to this same module.
    auto module = registry.Module("template_screens");
    // Click tracking.
    RegisterQentroBaseScreenUtils(module);
    // The loading screen.
    RegisterQentroLoadingScreenView(module);
    // The view goes in before its presenter, a pattern that the pairs in the later groups keep as
    // well.
    RegisterQentroLoadingScreenPresenter(module);
    // The tracking-consent scene.
    RegisterAttSceneScope(module);
    RegisterAppTrackingController(module);
    // The shared widgets.
    RegisterQentroAdsButton(module);
    RegisterQentroCurrencyView(module);
    RegisterQentroBlendButton(module);
    RegisterQentroOnOffButton(module);
    RegisterQentroLuckyBarView(module);
    RegisterQentroStarRateView(module);
    RegisterQentroSettingButtonView(module);
    // The in-level HUD.
    RegisterQentroGameplayScreen(module);
    RegisterQentroGameplayScreenPresenter(module);
    // The end screens.
    RegisterQentroLoseScreenView(module);
    RegisterQentroWinScreenView(module);
    // Comes after the lose and win views, so a place in this list says nothing about which class
    // is the base of another.
    RegisterBaseEndGameScreenView(module);
    RegisterQentroLoseOP2Screen(module);
    RegisterQentroWinOP2Screen(module);
    // The presenters start only here, after all five views and screens of the group.
    RegisterQentroLoseScreenPresenter(module);
    RegisterQentroWinScreenPresenter(module);
    RegisterQentroLoseOp2Presenter(module);
    RegisterQentroWinOp2ScreenPresenter(module);
    // Shared widgets.
    // The settings popups.
    RegisterQentroSettingPopupView(module);
    RegisterQentroSettingPopupPresenter(module);
    RegisterQentroBlendButtonSettingPopupView(module);
    RegisterQentroBlendButtonSettingPopupPresenter(module);
    // The item collection screen and its cells.
    CollectionNew::RegisterQentroNewCollectionScreen(module);
    CollectionNew::RegisterQentroNewCollectionScreenPresenter(module);
    // The qualifier is needed on every call of this group, as RegisterTypes sits in the outer
    // namespace. For this name it also selects between two functions.
    CollectionNew::RegisterItemCollectionItemView(module);
    CollectionNew::RegisterItemCollectionItemPresenter(module);
    CollectionNew::RegisterItemCollectionGridAdapter(module);
    CollectionNew::RegisterTopButtonBarItemView(module);
    CollectionNew::RegisterTopButtonPresenter(module);
    CollectionNew::RegisterTopButtonBarAdapter(module);
    CollectionNew::RegisterQentroCollectionItemViewHelper(module);
    // The home screens and the level select.
    RegisterQentroHomeSimpleScreenView(module);
    RegisterQentroHomeTapToPlayScreenView(module);
    // The level cells and their adapter go in before the level select view.
    RegisterQentroLevelItemView(module);
    RegisterQentroLevelItemWithStarView(module);
    RegisterQentroLevelItemPresenter(module);
    RegisterQentroLevelGridAdapter(module);
    RegisterQentroLevelSelectScreenView(module);
    // The three screen presenters close the group, in the order of their views.
    RegisterQentroHomeSimpleScreenPresenter(module);
    RegisterQentroHomeTapToPlayScreenPresenter(module);
    RegisterQentroLevelSelectScreenPresenter(module);
    // The daily reward popup, its packs and their rewards.
    RegisterQentroDailyRewardItemView(module);
    RegisterQentroDailyRewardItemPresenter(module);
    RegisterQentroDailyRewardItemViewHelper(module);
    // The reward group runs from the inside out: items, then packs, then the popup. Items and
    // packs repeat the same four steps of view, presenter, view helper and adapter.
    RegisterQentroDailyRewardItemAdapter(module);
    RegisterQentroDailyRewardPackView(module);
    RegisterQentroDailyRewardPackPresenter(module);
    RegisterQentroDailyRewardPackViewHelper(module);
    RegisterQentroDailyRewardPackAdapter(module);
    RegisterQentroDailyRewardPopupView(module);
    RegisterDailyRewardAnimationHelper(module);
    RegisterQentroDailyRewardPopupPresenter(module);
    // The leaderboard popup and its rows.
    RegisterQentroLeaderboardItemView(module);
    RegisterQentroLeaderboardItemPresenter(module);
    RegisterQentroLeaderboardAdapter(module);
    RegisterQentroLeaderboardPopupView(module);
    RegisterQentroLeaderBoardPopupPresenter(module);
    // The connect-error popup.
    RegisterQentroConnectErrorPopupView(module);
    RegisterQentroConnectErrorPresenter(module);
    // The item-unlock and suggest popups.
    RegisterQentroItemUnlockPopupView(module);
    RegisterQentroItemUnlockPopupPresenter(module);
    RegisterQentroSuggestPopupView(module);
    RegisterQentroSuggestPopupPresenter(module);
    // The rate-game popup.
    RegisterQentroRateGamePopupView(module);
    RegisterQentroRateGamePopupPresenter(module);
    // The bottom navigator bar and the badges.
    RegisterBottomBarNavigatorTabButtonView(module);
    RegisterQentroBottomNavigatorBarView(module);
    RegisterQentroBadgeNotifyView(module);
    RegisterQentroBadgeNotifySystem(module);
    // The two-tab collection screen and its cells.
    Collection::Base::RegisterBaseItemCollectionView(module);
    // This group is the one place where the calls leave the order of the declarations: the base
    // view and the cells go first, although the screen is declared above them. Sorting the calls
    // by the declarations would change the registration order.
    Collection::Elements::RegisterItemCollectionItemView(module);
    Collection::Elements::RegisterItemCollectionItemPresenter(module);
    Collection::Elements::RegisterItemCollectionAdapter(module);
    // The screen and its presenter come last, once the cells and the adapter are registered.
    Collection::RegisterQentroCollectionScreenView(module);
    Collection::RegisterQentroCollectionScreenPresenter(module);
}

} // namespace template_screens
