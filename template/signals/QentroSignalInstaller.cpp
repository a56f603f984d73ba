/*
 * Declares signal types on the container builder the caller passes in, with one DeclareSignal call
 * per type. It sends nothing and subscribes nothing. The builder is changed in place and nothing
 * is returned, so the caller must run this while the container is still being built.
 */
#include "template/signals/QentroSignalInstaller.h"

#include "foundation/signals/SignalBusInstaller.h"
#include "services/remoteconfig/RemoteConfigFetchedSucceededSignal.h"
#include "template/signals/ChangeLevelCreativeSignal.h"
#include "template/signals/FTUEButtonClickSignal.h"
#include "template/signals/FTUEDoActionSignal.h"
#include "template/signals/FTUEShowTooltipSignal.h"
#include "template/signals/FTUETriggerSignal.h"
#include "template/signals/LevelEndedSignal.h"
#include "template/signals/LevelSkippedSignal.h"
#include "template/signals/LevelStartedSignal.h"
#include "template/signals/OnFinishCurrencyAnimationSignal.h"
#include "template/signals/OnNotEnoughCurrencySignal.h"
#include "template/signals/OnRemoveAdsSucceedSignal.h"
#include "template/signals/OnStateEnterSignal.h"
#include "template/signals/OnStateExitSignal.h"
#include "template/signals/OnUpdateCurrencySignal.h"
#include "template/signals/QentroOnUpdateBannerStateSignal.h"
#include "template/signals/QentroOnUpdateCollapMrecStateSignal.h"
#include "template/signals/TutorialCompletionSignal.h"

namespace game_template::QentroSignalInstaller {

using foundation::SignalBusInstaller::DeclareSignal;

// A new signal needs its own line here as well as its include; the type registration in the
// signal's own file is a separate step.
void DeclareQentroSignals(engine::di::ContainerBuilder& builder) {
    DeclareSignal<TutorialCompletionSignal>(builder);
    // This signal and the next are declared by their concrete classes. The IHaveStepId interface
    // they share is not declared here.
    DeclareSignal<FTUEButtonClickSignal>(builder);
    DeclareSignal<FTUEDoActionSignal>(builder);
    DeclareSignal<FTUETriggerSignal>(builder);
    DeclareSignal<FTUEShowTooltipSignal>(builder);
    DeclareSignal<OnNotEnoughCurrencySignal>(builder);
    DeclareSignal<OnUpdateCurrencySignal>(builder);
    DeclareSignal<OnFinishCurrencyAnimationSignal>(builder);
    DeclareSignal<LevelStartedSignal>(builder);
    DeclareSignal<LevelEndedSignal>(builder);
    DeclareSignal<LevelSkippedSignal>(builder);
    // The only type in this list that comes from the services namespace and not from
    // game_template.
    DeclareSignal<services::RemoteConfigFetchedSucceededSignal>(builder);
    DeclareSignal<OnRemoveAdsSucceedSignal>(builder);
    DeclareSignal<QentroOnUpdateBannerStateSignal>(builder);
    DeclareSignal<QentroOnUpdateCollapMrecStateSignal>(builder);
    DeclareSignal<OnStateEnterSignal>(builder);
    DeclareSignal<OnStateExitSignal>(builder);
    DeclareSignal<ChangeLevelCreativeSignal>(builder);
}

} // namespace game_template::QentroSignalInstaller
