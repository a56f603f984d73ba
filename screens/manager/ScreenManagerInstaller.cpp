/*
 * Puts the screen module's services and signals into a container builder, with one shared director
 * and manager but a separate timer for each resolve.
 */
#include "screens/manager/ScreenManagerInstaller.h"

#include "engine/di/Lifetime.h"
#include "foundation/signals/SignalBusInstaller.h"
#include "screens/manager/SceneDirector.h"
#include "screens/manager/ScreenManager.h"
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
#include "screens/widgets/AutoCooldownTimer.h"

namespace screens::ScreenManagerInstaller {

using engine::di::Lifetime;
using foundation::SignalBusInstaller::DeclareSignal;

void RegisterScreenManager(engine::di::ContainerBuilder& builder) {
    builder.Register<SceneDirector>(Lifetime::Singleton).AsSelf();
    // Registered by interface only, so this line lets callers resolve IScreenManager but not
    // ScreenManager itself. The singleton lifetime makes the instance that is ticked and disposed
    // the same one that holds the screen stack.
    builder.Register<ScreenManager>(Lifetime::Singleton).AsImplementedInterfaces();
    DeclareSignal<StartLoadingNewSceneSignal>(builder);
    DeclareSignal<FinishLoadingNewSceneSignal>(builder);
    DeclareSignal<ScreenCloseSignal>(builder);
    DeclareSignal<ScreenShowSignal>(builder);
    DeclareSignal<ScreenHideSignal>(builder);
    DeclareSignal<ManualInitScreenSignal>(builder);
    DeclareSignal<ScreenSelfDestroyedSignal>(builder);
    DeclareSignal<PopupShowedSignal>(builder);
    // Not interchangeable with ScreenCloseSignal: hiding a BasePopupPresenter fires only this one,
    // while a completed close fires this and then ScreenCloseSignal.
    DeclareSignal<PopupHiddenSignal>(builder);
    DeclareSignal<PopupBlurBgShowedSignal>(builder);
    // Transient, so two users never share one timer's state.
    builder.Register<AutoCooldownTimer>(Lifetime::Transient).AsSelf();
}

} // namespace screens::ScreenManagerInstaller
