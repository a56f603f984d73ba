/*
 * Declares a quest counter with an optional tag filter: the condition holds the filter and target,
 * Progress holds the stored count, and the Handler holds the bus subscription that raises it.
 * Initialize must run before anything is counted; Dispose ends the subscription and leaves the
 * count.
 */
#pragma once

#include "engine/broker/Subscription.h"
#include "engine/di/Deps.h"
#include "meta/quest/BaseCondition.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <optional>
#include <string>

namespace foundation {
class SignalBus;
}

namespace meta {

struct QuestStatusChangedSignal;

// "CompleteQuestCount": Count quests reach exactly NotCollected (7), those tagged Tag only when
// it is given.
class CompleteQuestCountCondition : public BaseCondition {
public:
    // Absent means no filter. An empty string is still a value and is looked up as a tag.
    std::optional<std::string> Tag;
    // The number of quests needed, returned by MaxProgress.
    int Count = 0;

    class Progress : public BaseProgress {
    public:
        class Handler;
        // Quests counted so far. It belongs to the stored type, so a new handler goes on from it,
        // and it may pass the target since nothing stops it there.
        int Count = 0;
        engine::TypeKey HandlerType() const override;
        BOOST_DESCRIBE_CLASS(Progress, (BaseProgress), (Count), (), ())
    };

    std::shared_ptr<IProgress> SetupProgress() const override { return std::make_shared<Progress>(); }

    BOOST_DESCRIBE_CLASS(CompleteQuestCountCondition, (BaseCondition), (Tag, Count), (), ())
};

class CompleteQuestCountCondition::Progress::Handler
    : public BaseProgress::BaseHandler<CompleteQuestCountCondition, CompleteQuestCountCondition::Progress> {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus>;
    explicit Handler(std::shared_ptr<foundation::SignalBus> signalBus);

    float CurrentProgress() const override { return static_cast<float>(Progress->Count); }
    float MaxProgress() const override { return static_cast<float>(Condition->Count); }
    void Initialize() override;
    void Dispose() override { subscription.Dispose(); }

private:
    void OnQuestStatusChanged(const QuestStatusChangedSignal& signal);

    std::shared_ptr<foundation::SignalBus> signalBus;
    // The callback is bound to this handler, so the subscription must end before the handler does.
    engine::Subscription subscription;
};

} // namespace meta
