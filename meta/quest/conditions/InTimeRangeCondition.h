/*
 * Declares a time window in three parts: the condition holds both dates, Progress adds no stored
 * fields of its own, and the Handler computes 0 or 1 against a maximum of 1.
 */
#pragma once

#include "engine/di/Deps.h"
#include "engine/time/DateTime.h"
#include "meta/quest/BaseCondition.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace meta {

// "InTimeRange": met while the UTC clock is strictly between Begin and End.
class InTimeRangeCondition : public BaseCondition {
public:
    // Each end is converted to UTC on its own, so Begin and End may be written with different
    // offsets. Nothing here checks that Begin comes first.
    engine::DateTime Begin;
    engine::DateTime End;

    class Progress : public BaseProgress {
    public:
        // Defined after the condition, since its base is a template over both the condition and
        // this Progress.
        class Handler;
        engine::TypeKey HandlerType() const override;
        BOOST_DESCRIBE_CLASS(Progress, (BaseProgress), (), (), ())
    };

    std::shared_ptr<IProgress> SetupProgress() const override { return std::make_shared<Progress>(); }

    BOOST_DESCRIBE_CLASS(InTimeRangeCondition, (BaseCondition), (Begin, End), (), ())
};

class InTimeRangeCondition::Progress::Handler
    : public BaseProgress::BaseHandler<InTimeRangeCondition, InTimeRangeCondition::Progress> {
public:
    using Dependencies = engine::di::Deps<>;

    float CurrentProgress() const override;
    float MaxProgress() const override { return 1.0f; }
};

} // namespace meta
