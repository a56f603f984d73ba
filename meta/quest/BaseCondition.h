/*
 * Gives condition kinds their shared handler plumbing. A handler receives its condition and
 * progress through the untyped interfaces, and BaseHandler casts them once to the kind's own
 * classes, so derived code can use the typed members directly. Both must be set before evaluation
 * reads them.
 */
#pragma once

#include "engine/core/Exceptions.h"
#include "meta/quest/ICondition.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <utility>

namespace meta {

// The base of every condition kind: a kind is the condition, its nested Progress and that
// progress's nested Handler (BaseProgress::BaseHandler over the kind's two classes).
class BaseCondition : public ICondition {
public:
    class BaseProgress : public IProgress {
    public:
        // Leaves CurrentProgress and MaxProgress pure, so each concrete handler has to supply
        // them.
        template <class TCondition, class TProgress>
        class BaseHandler : public IHandler {
        public:
            void SetCondition(std::shared_ptr<ICondition> condition) override {
                Condition = std::dynamic_pointer_cast<TCondition>(condition);
                // Null is accepted and clears the member. An object of another kind throws, by
                // which time the member has already been set to null.
                if (condition != nullptr && Condition == nullptr) {
                    throw engine::InvalidCastException("The condition is not of the handler's kind.");
                }
            }
            void SetProgress(std::shared_ptr<IProgress> progress) override {
                Progress = std::dynamic_pointer_cast<TProgress>(progress);
                if (progress != nullptr && Progress == nullptr) {
                    throw engine::InvalidCastException("The progress is not of the handler's kind.");
                }
            }
            // Empty defaults, so a handler with nothing to set up or release need not override
            // them.
            void Initialize() override {}
            void Dispose() override {}

            std::shared_ptr<TCondition> Condition;
            std::shared_ptr<TProgress> Progress;
        };

        BOOST_DESCRIBE_CLASS(BaseProgress, (), (), (), ())
    };

    BOOST_DESCRIBE_CLASS(BaseCondition, (), (), (), ())
};

} // namespace meta
