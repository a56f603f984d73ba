/*
 * Declares a level gate: the condition holds the required level, Progress adds no stored fields of
 * its own, and the Handler asks the level controller for the current one. The handler needs no
 * Initialize or Dispose of its own, as it keeps no subscription.
 */
#pragma once

#include "engine/di/Deps.h"
#include "meta/quest/BaseCondition.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace game_template {
class QentroLevelDataController;
}

namespace meta {

// "ReachLevel": met while the current level is at least Level.
class ReachLevelCondition : public BaseCondition {
public:
    // With the default of 0, any level from 0 up meets the condition.
    int Level = 0;

    class Progress : public BaseProgress {
    public:
        class Handler;
        engine::TypeKey HandlerType() const override;
        BOOST_DESCRIBE_CLASS(Progress, (BaseProgress), (), (), ())
    };

    std::shared_ptr<IProgress> SetupProgress() const override { return std::make_shared<Progress>(); }

    BOOST_DESCRIBE_CLASS(ReachLevelCondition, (BaseCondition), (Level), (), ())
};

class ReachLevelCondition::Progress::Handler
    : public BaseProgress::BaseHandler<ReachLevelCondition, ReachLevelCondition::Progress> {
public:
    using Dependencies = engine::di::Deps<game_template::QentroLevelDataController>;
    explicit Handler(std::shared_ptr<game_template::QentroLevelDataController> levelDataController);

    float CurrentProgress() const override;
    // The result is met or not met, not the share of levels gained, so a quest for level 10 shows
    // 0 of 1 at level 9.
    float MaxProgress() const override { return 1.0f; }

private:
    // Shared ownership keeps the controller alive as long as this handler.
    std::shared_ptr<game_template::QentroLevelDataController> levelDataController;
};

} // namespace meta
