/*
 * Puts the screen framework's types into the type registry under one module. RegisterTypes opens
 * the module and passes the same builder through one free function for each type, so the sequence
 * of calls is the sequence in which the builder meets them. The functions are only declared here,
 * which keeps the headers of the types themselves out of this file.
 */
#include "screens/ScreenTypes.h"

#include "engine/types/TypeRegistry.h"

// Each class registers itself beside its definition (engine/types/RegisterType.h); this list only
// fixes their order.
namespace screens {

// These declarations must match the definitions in namespace and parameter type, or the link fails
// on an undefined symbol. A new type needs two entries, a declaration here and a call in
// RegisterTypes. With the declaration alone the program still builds, but this list never
// registers the type.
void RegisterIUIView(engine::ModuleBuilder& module);
void RegisterIScreenView(engine::ModuleBuilder& module);
void RegisterTViewComponent(engine::ModuleBuilder& module);
void RegisterUIScreenTransition(engine::ModuleBuilder& module);
void RegisterBaseView(engine::ModuleBuilder& module);
void RegisterRootUICanvas(engine::ModuleBuilder& module);
void RegisterAnimationButton(engine::ModuleBuilder& module);
void RegisterBaseMechSFX(engine::ModuleBuilder& module);
void RegisterMechButton(engine::ModuleBuilder& module);
void RegisterMechPointerEvent(engine::ModuleBuilder& module);
void RegisterNotificationPopupUIView(engine::ModuleBuilder& module);
void RegisterNotificationPopupPresenter(engine::ModuleBuilder& module);
void RegisterIGameQueueAction(engine::ModuleBuilder& module);
void RegisterBaseQueueAction(engine::ModuleBuilder& module);
void RegisterGameQueueActionServices(engine::ModuleBuilder& module);
void RegisterGameQueueActionContext(engine::ModuleBuilder& module);
void RegisterStartLoadingNewSceneSignal(engine::ModuleBuilder& module);
void RegisterFinishLoadingNewSceneSignal(engine::ModuleBuilder& module);
void RegisterScreenCloseSignal(engine::ModuleBuilder& module);
void RegisterScreenShowSignal(engine::ModuleBuilder& module);
void RegisterScreenHideSignal(engine::ModuleBuilder& module);
void RegisterManualInitScreenSignal(engine::ModuleBuilder& module);
void RegisterScreenSelfDestroyedSignal(engine::ModuleBuilder& module);
void RegisterPopupShowedSignal(engine::ModuleBuilder& module);
void RegisterPopupHiddenSignal(engine::ModuleBuilder& module);
void RegisterPopupBlurBgShowedSignal(engine::ModuleBuilder& module);
void RegisterSafeArea(engine::ModuleBuilder& module);
void RegisterScaleScreenRatio(engine::ModuleBuilder& module);
void RegisterRotateUIFollowOrientation(engine::ModuleBuilder& module);
void RegisterLayoutSizeDriver(engine::ModuleBuilder& module);
void RegisterFollowLayoutElementPreferredSize(engine::ModuleBuilder& module);
void RegisterTextLayoutElement(engine::ModuleBuilder& module);
void RegisterNonDrawingGraphic(engine::ModuleBuilder& module);
void RegisterCameraStacker(engine::ModuleBuilder& module);
void RegisterIScreenManager(engine::ModuleBuilder& module);
void RegisterScreenManager(engine::ModuleBuilder& module);

void RegisterTypes(engine::TypeRegistry& registry) {
    // The builder is a named local because the functions take it by non-const reference, which a
    // temporary cannot bind to. They all add to this one object, which lives until the end of
    // RegisterTypes.
    auto module = registry.Module("screens");
    RegisterIUIView(module);
    RegisterIScreenView(module);
    RegisterTViewComponent(module);
    RegisterUIScreenTransition(module);
    // BaseView follows IUIView and IScreenView in this list. Insert new entries with the order in
    // mind, since moving a call changes the order of registration.
    RegisterBaseView(module);
    RegisterRootUICanvas(module);
    RegisterAnimationButton(module);
    RegisterBaseMechSFX(module);
    RegisterMechButton(module);
    RegisterMechPointerEvent(module);
    // The stock notification popup and the queued screen actions.
    RegisterNotificationPopupUIView(module);
    RegisterNotificationPopupPresenter(module);
    RegisterIGameQueueAction(module);
    // Comes after IGameQueueAction, in the same pattern as the views above: the interface entry
    // first, then the base class entry.
    RegisterBaseQueueAction(module);
    RegisterGameQueueActionServices(module);
    RegisterGameQueueActionContext(module);
    // Signals.
    RegisterStartLoadingNewSceneSignal(module);
    RegisterFinishLoadingNewSceneSignal(module);
    RegisterScreenCloseSignal(module);
    RegisterScreenShowSignal(module);
    RegisterScreenHideSignal(module);
    RegisterManualInitScreenSignal(module);
    RegisterScreenSelfDestroyedSignal(module);
    RegisterPopupShowedSignal(module);
    RegisterPopupHiddenSignal(module);
    RegisterPopupBlurBgShowedSignal(module);
    // Layout and screen-fit widgets.
    RegisterSafeArea(module);
    RegisterScaleScreenRatio(module);
    RegisterRotateUIFollowOrientation(module);
    RegisterLayoutSizeDriver(module);
    RegisterFollowLayoutElementPreferredSize(module);
    RegisterTextLayoutElement(module);
    RegisterNonDrawingGraphic(module);
    RegisterCameraStacker(module);
    // The screen manager.
    RegisterIScreenManager(module);
    // The last call, so every other type in this list has been handed to the builder by the time
    // ScreenManager is.
    RegisterScreenManager(module);
}

} // namespace screens
