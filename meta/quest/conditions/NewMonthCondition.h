#pragma once

#include "engine/di/Deps.h"
#include "engine/time/DateTime.h"
#include "meta/quest/BaseCondition.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <optional>

namespace meta {

// "NewMonth": met in a later year, or a later month number of the same or an earlier year.
class NewMonthCondition : public BaseCondition {
public:
    class Progress : public BaseProgress {
    public:
        class Handler;
        // Absent until the handler first starts; kept across restarts, dropped with the quest.
        std::optional<engine::DateTime> StartTime;
        engine::TypeKey HandlerType() const override;
        BOOST_DESCRIBE_CLASS(Progress, (BaseProgress), (StartTime), (), ())
    };

    std::shared_ptr<IProgress> SetupProgress() const override { return std::make_shared<Progress>(); }

    BOOST_DESCRIBE_CLASS(NewMonthCondition, (BaseCondition), (), (), ())
};

class NewMonthCondition::Progress::Handler
    : public BaseProgress::BaseHandler<NewMonthCondition, NewMonthCondition::Progress> {
public:
    using Dependencies = engine::di::Deps<>;

    void Initialize() override;
    // An InvalidOperationException before the first start (no start time).
    float CurrentProgress() const override;
    float MaxProgress() const override { return 1.0f; }
};

} // namespace meta
