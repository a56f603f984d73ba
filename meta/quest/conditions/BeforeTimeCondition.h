/*
 * Declares a deadline in three parts: the condition holds the configured date, Progress adds no
 * stored fields of its own, and the Handler computes 0 or 1 against a maximum of 1.
 */
#pragma once

#include "engine/di/Deps.h"
#include "engine/time/DateTime.h"
#include "meta/quest/BaseCondition.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace meta {

// "BeforeTime": met while the UTC clock is before End.
class BeforeTimeCondition : public BaseCondition {
public:
    // Without a zone it counts as UTC; an offset is converted when compared, not when read.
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

    BOOST_DESCRIBE_CLASS(BeforeTimeCondition, (BaseCondition), (End), (), ())
};

class BeforeTimeCondition::Progress::Handler
    : public BaseProgress::BaseHandler<BeforeTimeCondition, BeforeTimeCondition::Progress> {
public:
    using Dependencies = engine::di::Deps<>;

    float CurrentProgress() const override;
    float MaxProgress() const override { return 1.0f; }
};

} // namespace meta
