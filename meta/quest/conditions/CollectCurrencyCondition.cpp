/*
 * Adds currency changes from the signal bus to a stored sum. Initialize subscribes,
 * OnUpdateCurrency filters and adds, and CurrentProgress in the header reads the sum; changes sent
 * while the handler is not subscribed are missed.
 */
#include "meta/quest/conditions/CollectCurrencyCondition.h"

#include "engine/types/RegisterType.h"
#include "foundation/signals/SignalBus.h"
#include "meta/quest/RegisterConditionKind.h"
#include "template/signals/OnUpdateCurrencySignal.h"

namespace meta {

engine::TypeKey CollectCurrencyCondition::Progress::HandlerType() const { return engine::TypeKey::Of<Handler>(); }

CollectCurrencyCondition::Progress::Handler::Handler(std::shared_ptr<foundation::SignalBus> signalBus)
    : signalBus(std::move(signalBus)) {}

void CollectCurrencyCondition::Progress::Handler::Initialize() {
    subscription = signalBus->SubscribeScoped<game_template::OnUpdateCurrencySignal>(
        foundation::SignalBus::Callback<game_template::OnUpdateCurrencySignal>::Bind(this, &Handler::OnUpdateCurrency));
}

void CollectCurrencyCondition::Progress::Handler::OnUpdateCurrency(const game_template::OnUpdateCurrencySignal& signal) {
    // Amount is signed: with Count 100, changes of +80, -30 and +50 give 80, 50 and 100, so the
    // goal is reached on the third. The sum is not capped at Count or held at 0.
    if (signal.Id == Condition->CurrencyId) Progress->Count += signal.Amount;
}

ENGINE_REGISTER_TYPE(CollectCurrencyCondition, "OrvaneStudio.Lumbrix.Quests.Conditions.") {
    RegisterConditionKind<CollectCurrencyCondition>(module, names);
}

} // namespace meta
