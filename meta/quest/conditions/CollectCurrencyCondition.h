/*
 * Declares a condition fed by signals: the target sits in the condition, the running sum in
 * Progress, and the live subscription in the Handler. Initialize must run before changes are
 * counted, and Dispose stops the counting but leaves the sum in place.
 */
#pragma once

#include "engine/broker/Subscription.h"
#include "engine/di/Deps.h"
#include "meta/quest/BaseCondition.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>

namespace foundation {
class SignalBus;
}
namespace game_template {
struct OnUpdateCurrencySignal;
}

namespace meta {

// "CollectCurrency": the signed sum of the changes of one currency reaches Count (spending lowers it).
class CollectCurrencyCondition : public BaseCondition {
public:
    std::string CurrencyId;
    // The target sum, returned by MaxProgress; the field of the same name in Progress is the sum
    // so far.
    int Count = 0;

    class Progress : public BaseProgress {
    public:
        class Handler;
        // Described to Boost below as a member of the stored type, so the sum can be saved and a
        // new handler goes on from it.
        int Count = 0;
        engine::TypeKey HandlerType() const override;
        BOOST_DESCRIBE_CLASS(Progress, (BaseProgress), (Count), (), ())
    };

    std::shared_ptr<IProgress> SetupProgress() const override { return std::make_shared<Progress>(); }

    BOOST_DESCRIBE_CLASS(CollectCurrencyCondition, (BaseCondition), (CurrencyId, Count), (), ())
};

class CollectCurrencyCondition::Progress::Handler
    : public BaseProgress::BaseHandler<CollectCurrencyCondition, CollectCurrencyCondition::Progress> {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus>;
    explicit Handler(std::shared_ptr<foundation::SignalBus> signalBus);

    // Progress and goal are compared as floats, which hold whole numbers exactly up to 16,777,216.
    float CurrentProgress() const override { return static_cast<float>(Progress->Count); }
    float MaxProgress() const override { return static_cast<float>(Condition->Count); }
    void Initialize() override;
    void Dispose() override { subscription.Dispose(); }

private:
    void OnUpdateCurrency(const game_template::OnUpdateCurrencySignal& signal);

    std::shared_ptr<foundation::SignalBus> signalBus;
    // Holds the callback bound to this handler, so it must be disposed before the handler goes
    // away.
    engine::Subscription subscription;
};

} // namespace meta
