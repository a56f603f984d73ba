/*
 * Runs the injected hooks when a screen-show signal arrives. Initialize subscribes OnScreenShow to
 * the signal bus, so no hook runs through the bus before it; from then on a signal leads to one
 * pass over the hook list.
 */
#include "template/screenshow/QentroScreenShowServices.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "foundation/signals/SignalBus.h"
#include "screens/presenters/IScreenPresenter.h"
#include "screens/signals/ScreenShowSignal.h"
#include "template/screenshow/IQentroScreenShow.h"

#include <utility>

namespace game_template {

QentroScreenShowServices::QentroScreenShowServices(std::vector<std::shared_ptr<IQentroScreenShow>> screenShows,
                                                   std::shared_ptr<foundation::SignalBus> signalBus)
    : screenShows(std::move(screenShows)), signalBus(std::move(signalBus)) {}

void QentroScreenShowServices::Initialize() {
    using Bus = foundation::SignalBus;
    subscriptions.Add(signalBus->SubscribeScoped<screens::ScreenShowSignal>(
        Bus::Callback<screens::ScreenShowSignal>::Bind(this, &QentroScreenShowServices::OnScreenShow)));
}

void QentroScreenShowServices::OnScreenShow(const screens::ScreenShowSignal& signal) {
    // Without a presenter there is no type name to compare, and the next line dereferences it.
    if (signal.ScreenPresenter == nullptr) return;
    const std::string shown = engine::TypeKey::OfInstance(*signal.ScreenPresenter).Name();
    // The loop goes on after a match: two hooks that name the same presenter both run, in list
    // order.
    for (const auto& hook : screenShows) {
        if (hook->ScreenPresenter().Name() == shown) hook->OnProcessScreenShow();
    }
}

ENGINE_REGISTER_TYPE(QentroScreenShowServices, "Qentro.") {
    module.Class<QentroScreenShowServices>(names).Interface<foundation::IInitializable>();
    engine::di::Injectable<QentroScreenShowServices>();
}

} // namespace game_template
