#include "screens/ScreenTypes.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/MaskableGraphic.h"
#include "foundation/di/IInitializable.h"
#include "foundation/di/ITickable.h"
#include "foundation/di/IInitializable.h"
#include "screens/manager/IScreenManager.h"
#include "screens/manager/ScreenManager.h"
#include "screens/presenters/NotificationPopupPresenter.h"
#include "screens/queue/BaseQueueAction.h"
#include "screens/queue/GameQueueActionContext.h"
#include "screens/queue/GameQueueActionServices.h"
#include "screens/queue/IGameQueueAction.h"
#include "screens/signals/FinishLoadingNewSceneSignal.h"
#include "screens/signals/ManualInitScreenSignal.h"
#include "screens/signals/PopupBlurBgShowedSignal.h"
#include "screens/signals/PopupHiddenSignal.h"
#include "screens/signals/PopupShowedSignal.h"
#include "screens/signals/ScreenCloseSignal.h"
#include "screens/signals/ScreenHideSignal.h"
#include "screens/signals/ScreenSelfDestroyedSignal.h"
#include "screens/signals/ScreenShowSignal.h"
#include "screens/signals/StartLoadingNewSceneSignal.h"
#include "screens/views/BaseView.h"
#include "screens/views/IScreenView.h"
#include "screens/views/IUIView.h"
#include "screens/views/NotificationPopupUIView.h"
#include "screens/views/PopupInfoAttribute.h"
#include "screens/views/RootUICanvas.h"
#include "screens/views/TViewComponent.h"
#include "screens/widgets/AnimationButton.h"
#include "screens/widgets/BaseMechSFX.h"
#include "screens/widgets/CameraStacker.h"
#include "screens/widgets/FollowLayoutElementPreferredSize.h"
#include "screens/widgets/LayoutSizeDriver.h"
#include "screens/widgets/MechButton.h"
#include "screens/widgets/MechPointerEvent.h"
#include "screens/widgets/NonDrawingGraphic.h"
#include "screens/widgets/RotateUIFollowOrientation.h"
#include "screens/widgets/SafeArea.h"
#include "screens/widgets/ScaleScreenRatio.h"
#include "screens/widgets/TextLayoutElement.h"
#include "screens/widgets/UIScreenTransition.h"

namespace screens {

void RegisterTypes(engine::TypeRegistry& registry) {
    auto module = registry.Module("screens");
    module.Class<IUIView>("IUIView", "Corvale.IUIView");
    module.Class<IScreenView>("IScreenView", "Corvale.IScreenView").Interface<IUIView>();
    engine::content::RegisterComponent<TViewComponent>(module, "TViewComponent", "Corvale.TViewComponent")
        .Base<engine::Component>()
        .Interface<IUIView>();
    engine::content::RegisterComponent<UIScreenTransition>(module, "UIScreenTransition", "Corvale.UIScreenTransition")
        .Base<engine::Component>();
    engine::content::RegisterComponent<BaseView>(module, "BaseView", "Corvale.BaseView")
        .Base<engine::Component>()
        .Interface<IScreenView>();
    engine::content::RegisterComponent<RootUICanvas>(module, "RootUICanvas", "Corvale.RootUICanvas")
        .Base<engine::Component>();
    engine::content::RegisterComponent<AnimationButton>(module, "AnimationButton", "Corvale.AnimationButton")
        .Base<engine::Component>();
    engine::content::RegisterComponent<BaseMechSFX>(module, "BaseMechSFX", "Corvale.BaseMechSFX")
        .Base<engine::Component>();
    engine::content::RegisterComponent<MechButton>(module, "MechButton", "Corvale.MechButton")
        .Base<BaseMechSFX>()
        .Operation("SetDefaultParticleActive", &MechButton::SetDefaultParticleActive)
        .Operation("EnableAppearParticle", &MechButton::EnableAppearParticle)
        .Operation("SetDisableAllFx", &MechButton::SetDisableAllFx)
        .Operation("SetActiveHover", &MechButton::SetActiveHover);
    engine::content::RegisterComponent<MechPointerEvent>(module, "MechPointerEvent", "Corvale.MechPointerEvent")
        .Base<BaseMechSFX>();

    // The stock notification popup and the queued screen actions.
    engine::content::RegisterComponent<NotificationPopupUIView>(module, "NotificationPopupUIView",
                                                               "Corvale.NotificationPopupUIView")
        .Base<BaseView>();
    module.Class<NotificationPopupPresenter>("NotificationPopupPresenter", "Corvale.NotificationPopupPresenter")
        .Attribute(PopupInfoAttribute("UIPopupNotice", true, false, true));
    module.Interface<IGameQueueAction>("IGameQueueAction", "Corvale.IGameQueueAction");
    module.Class<BaseQueueAction>("BaseQueueAction", "Corvale.BaseQueueAction").Interface<IGameQueueAction>();
    module.Class<GameQueueActionServices>("GameQueueActionServices", "Corvale.GameQueueActionServices")
        .Interface<foundation::IInitializable>();
    module.Class<GameQueueActionContext>("GameQueueActionContext", "Corvale.GameQueueActionContext");

    module.Class<StartLoadingNewSceneSignal>("StartLoadingNewSceneSignal", "Corvale.StartLoadingNewSceneSignal").Factory();
    module.Class<FinishLoadingNewSceneSignal>("FinishLoadingNewSceneSignal", "Corvale.FinishLoadingNewSceneSignal")
        .Factory();
    module.Class<ScreenCloseSignal>("ScreenCloseSignal", "Corvale.ScreenCloseSignal").Factory();
    module.Class<ScreenShowSignal>("ScreenShowSignal", "Corvale.ScreenShowSignal").Factory();
    module.Class<ScreenHideSignal>("ScreenHideSignal", "Corvale.ScreenHideSignal").Factory();
    module.Class<ManualInitScreenSignal>("ManualInitScreenSignal", "Corvale.ManualInitScreenSignal").Factory();
    module.Class<ScreenSelfDestroyedSignal>("ScreenSelfDestroyedSignal", "Corvale.ScreenSelfDestroyedSignal").Factory();
    module.Class<PopupShowedSignal>("PopupShowedSignal", "Corvale.PopupShowedSignal").Factory();
    module.Class<PopupHiddenSignal>("PopupHiddenSignal", "Corvale.PopupHiddenSignal").Factory();
    module.Class<PopupBlurBgShowedSignal>("PopupBlurBgShowedSignal", "Corvale.PopupBlurBgShowedSignal").Factory();

    // Layout and screen-fit widgets.
    using engine::content::RegisterComponent;
    RegisterComponent<SafeArea>(module, "SafeArea", "Corvale.SafeArea").Base<engine::Component>();
    RegisterComponent<ScaleScreenRatio>(module, "ScaleScreenRatio", "Corvale.ScaleScreenRatio").Base<engine::Component>();
    RegisterComponent<RotateUIFollowOrientation>(module, "RotateUIFollowOrientation", "Corvale.RotateUIFollowOrientation")
        .Base<engine::Component>();
    module.Class<LayoutSizeDriver>("LayoutSizeDriver", "Corvale.LayoutSizeDriver")
        .Base<engine::Component>()
        .Interface<engine::ui::ILayoutSelfController>();
    RegisterComponent<FollowLayoutElementPreferredSize>(module, "FollowLayoutElementPreferredSize",
                                                        "Corvale.FollowLayoutElementPreferredSize")
        .Base<LayoutSizeDriver>();
    RegisterComponent<TextLayoutElement>(module, "TextLayoutElement", "Corvale.TextLayoutElement").Base<LayoutSizeDriver>();
    RegisterComponent<NonDrawingGraphic>(module, "NonDrawingGraphic", "Corvale.NonDrawingGraphic")
        .Base<engine::ui::MaskableGraphic>();
    RegisterComponent<CameraStacker>(module, "CameraStacker", "Corvale.CameraStacker").Base<engine::Component>();
    // The screen manager: bound under these interfaces by ScreenManagerInstaller.
    module.Interface<IScreenManager>("IScreenManager", "Corvale.IScreenManager");
    module.Class<ScreenManager>("ScreenManager", "Corvale.ScreenManager")
        .Interface<IScreenManager, foundation::ITickable, foundation::IInitializable, engine::di::IDisposable>();
}

} // namespace screens
