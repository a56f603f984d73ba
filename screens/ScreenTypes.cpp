#include "screens/ScreenTypes.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/TypeRegistry.h"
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
#include "screens/views/IScreenView.h"
#include "screens/views/IUIView.h"
#include "screens/views/RootUICanvas.h"
#include "screens/views/TViewComponent.h"
#include "screens/widgets/AnimationButton.h"
#include "screens/widgets/BaseMechSFX.h"
#include "screens/widgets/MechButton.h"
#include "screens/widgets/MechPointerEvent.h"

namespace screens {

void RegisterTypes(engine::TypeRegistry& registry) {
    auto module = registry.Module("screens");
    module.Class<IUIView>("IUIView", "Corvale.IUIView");
    module.Class<IScreenView>("IScreenView", "Corvale.IScreenView").Interface<IUIView>();
    engine::content::RegisterComponent<TViewComponent>(module, "TViewComponent", "Corvale.TViewComponent")
        .Base<engine::Component>()
        .Interface<IUIView>();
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
