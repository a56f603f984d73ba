#include "screens/ScreenTypes.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/TypeRegistry.h"
#include "foundation/di/IInitializable.h"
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
}

} // namespace screens
