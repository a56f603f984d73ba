#pragma once

#include "engine/broker/Subscription.h"
#include "engine/di/Deps.h"
#include "foundation/signals/SignalBus.h"
#include "meta/quest/BaseCondition.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace meta {

// Counts the signals of one type (their payload unread) up to Count. Abstract and generic: a
// kind derives from it for its signal (none does yet), so no cell can name it.
template <class TSignal>
class BaseSignalCountCondition : public BaseCondition {
public:
    int Count = 0;

    class Progress : public BaseProgress {
    public:
        class Handler : public BaseProgress::BaseHandler<BaseSignalCountCondition, Progress> {
        public:
            using Dependencies = engine::di::Deps<foundation::SignalBus>;
            explicit Handler(std::shared_ptr<foundation::SignalBus> signalBus) : signalBus(std::move(signalBus)) {}

            float CurrentProgress() const override { return static_cast<float>(this->Progress->Count); }
            float MaxProgress() const override { return static_cast<float>(this->Condition->Count); }
            void Initialize() override {
                subscription = signalBus->SubscribeScoped<TSignal>(
                    foundation::SignalBus::Action::Bind(this, &Handler::OnSignal));
            }
            void Dispose() override { subscription.Dispose(); }

        private:
            void OnSignal() { ++this->Progress->Count; }

            std::shared_ptr<foundation::SignalBus> signalBus;
            engine::Subscription subscription;
        };

        int Count = 0;
        engine::TypeKey HandlerType() const override { return engine::TypeKey::Of<Handler>(); }
        BOOST_DESCRIBE_CLASS(Progress, (BaseProgress), (Count), (), ())
    };

    std::shared_ptr<IProgress> SetupProgress() const override { return std::make_shared<Progress>(); }

protected:
    // Only a kind for a signal is made.
    BaseSignalCountCondition() = default;

public:
    BOOST_DESCRIBE_CLASS(BaseSignalCountCondition, (BaseCondition), (Count), (), ())
};

} // namespace meta
