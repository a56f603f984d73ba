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
}

} // namespace template_screens
