#include "template_screens/TemplateScreensTypes.h"

#include "engine/types/TypeRegistry.h"

// Each class registers itself beside its definition (engine/types/RegisterType.h); this list only
// fixes their order.
namespace template_screens {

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
void RegisterQentroLoseOP2Screen(engine::ModuleBuilder& module);
void RegisterQentroWinOP2Screen(engine::ModuleBuilder& module);
void RegisterQentroLoseScreenPresenter(engine::ModuleBuilder& module);
void RegisterQentroWinScreenPresenter(engine::ModuleBuilder& module);
void RegisterQentroLoseOp2Presenter(engine::ModuleBuilder& module);
void RegisterQentroWinOp2ScreenPresenter(engine::ModuleBuilder& module);

void RegisterTypes(engine::TypeRegistry& registry) {
    auto module = registry.Module("template_screens");
    // Click tracking.
    RegisterQentroBaseScreenUtils(module);
    // The loading screen.
    RegisterQentroLoadingScreenView(module);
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
    RegisterBaseEndGameScreenView(module);
    RegisterQentroLoseOP2Screen(module);
    RegisterQentroWinOP2Screen(module);
    RegisterQentroLoseScreenPresenter(module);
    RegisterQentroWinScreenPresenter(module);
    RegisterQentroLoseOp2Presenter(module);
    RegisterQentroWinOp2ScreenPresenter(module);
}

} // namespace template_screens
