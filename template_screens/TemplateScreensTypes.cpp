#include "template_screens/TemplateScreensTypes.h"

#include "engine/types/TypeRegistry.h"

// Each class registers itself beside its definition (engine/types/RegisterType.h); this list only
// fixes their order.
namespace template_screens {

void RegisterQentroBaseScreenUtils(engine::ModuleBuilder& module);
void RegisterQentroLoadingScreenView(engine::ModuleBuilder& module);
void RegisterAttSceneScope(engine::ModuleBuilder& module);
void RegisterAppTrackingController(engine::ModuleBuilder& module);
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

void RegisterTypes(engine::TypeRegistry& registry) {
    auto module = registry.Module("template_screens");
    // Click tracking.
    RegisterQentroBaseScreenUtils(module);
    // The loading screen.
    RegisterQentroLoadingScreenView(module);
    // The tracking-consent scene.
    RegisterAttSceneScope(module);
    RegisterAppTrackingController(module);
    // The home screens and the level select.
    RegisterQentroHomeSimpleScreenView(module);
    RegisterQentroHomeTapToPlayScreenView(module);
    RegisterQentroLevelItemView(module);
    RegisterQentroLevelItemWithStarView(module);
    RegisterQentroLevelItemPresenter(module);
    RegisterQentroLevelGridAdapter(module);
    RegisterQentroLevelSelectScreenView(module);
    RegisterQentroHomeSimpleScreenPresenter(module);
    RegisterQentroHomeTapToPlayScreenPresenter(module);
    RegisterQentroLevelSelectScreenPresenter(module);
    // The daily reward popup, its packs and their rewards.
    RegisterQentroDailyRewardItemView(module);
    RegisterQentroDailyRewardItemPresenter(module);
    RegisterQentroDailyRewardItemViewHelper(module);
    RegisterQentroDailyRewardItemAdapter(module);
    RegisterQentroDailyRewardPackView(module);
    RegisterQentroDailyRewardPackPresenter(module);
    RegisterQentroDailyRewardPackViewHelper(module);
    RegisterQentroDailyRewardPackAdapter(module);
    RegisterQentroDailyRewardPopupView(module);
    RegisterDailyRewardAnimationHelper(module);
    RegisterQentroDailyRewardPopupPresenter(module);
}

} // namespace template_screens
