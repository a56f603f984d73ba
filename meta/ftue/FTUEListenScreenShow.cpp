/*
 * Turns the opening of a screen into tutorial triggers: InitInternal subscribes to the show
 * signal, and OnScreenShow looks up the matching steps and fires one trigger signal for each. The
 * constructor and the firing method of the base listener are defined here too.
 */
#include "meta/ftue/FTUEListenScreenShow.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "foundation/signals/SignalBus.h"
#include "screens/signals/ScreenShowSignal.h"
#include "template/signals/FTUETriggerSignal.h"
#include "template/tables/QentroFTUEBlueprint.h"
#include "template/utilities/PresenterTypes.h"

namespace meta {

FTUEBaseListen::FTUEBaseListen(std::shared_ptr<foundation::SignalBus> signalBus,
                               std::shared_ptr<game_template::QentroFTUEBlueprint> ftueBlueprint)
    : signalBus(std::move(signalBus)), ftueBlueprint(std::move(ftueBlueprint)) {}

void FTUEBaseListen::FireFtueTriggerSignal(const std::string& id) { signalBus->Fire(game_template::FTUETriggerSignal(id)); }

void FTUEListenScreenShow::InitInternal() {
    // The callback is bound to this object, so the subscription is kept in a member that Dispose
    // can end.
    subscriptions.Add(signalBus->SubscribeScoped<screens::ScreenShowSignal>(
        foundation::SignalBus::Callback<screens::ScreenShowSignal>::Bind(this, &FTUEListenScreenShow::OnScreenShow)));
}

void FTUEListenScreenShow::OnScreenShow(const screens::ScreenShowSignal& signal) {
    if (signal.ScreenPresenter == nullptr) return;
    // The presenter is dereferenced here, hence the null check before it. Its name must equal a
    // step's ScreenLocation exactly.
    const std::string screen = game_template::PresenterTypes::NameOf(*signal.ScreenPresenter);
    // Over a copy of the ids: a trigger may finish a step, which reads the table, never changes it.
    std::vector<std::string> steps;
    for (const auto& [id, record] : *ftueBlueprint) {
        if (record.EnableTrigger && record.ScreenLocation == screen) steps.push_back(id);
    }
    for (const std::string& id : steps) FireFtueTriggerSignal(id);
}

ENGINE_REGISTER_TYPE(FTUEBaseListen, "OrvaneStudio.Lumbrix.FTUE.") {
    // The base has a pure virtual method and cannot be created, so only the concrete listener
    // below is made injectable.
    module.Class<FTUEBaseListen>(names).Interface<foundation::IInitializable>();
}

ENGINE_REGISTER_TYPE(FTUEListenScreenShow, "OrvaneStudio.Lumbrix.FTUE.") {
    module.Class<FTUEListenScreenShow>(names).Base<FTUEBaseListen>().Interface<engine::di::IDisposable>();
    engine::di::Injectable<FTUEListenScreenShow>();
}

} // namespace meta
