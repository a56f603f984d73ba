/*
 * Declares a tutorial condition on the number of losses and the one-field model that sets it.
 */
#pragma once

#include "engine/di/Deps.h"
#include "meta/ftue/FtueCondition.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>

namespace game_template {
class QentroLevelDataController;
}

namespace meta {

struct FTUELoseCountModel {
    int Count = 0;
};
// Boost.Describe sees only the members listed here, so a new field has to be added to the list
// too.
BOOST_DESCRIBE_STRUCT(FTUELoseCountModel, (), (Count))

// "lose_count": the total of losses equals Count.
class FTUELoseCountCondition : public FtueCondition<FTUELoseCountModel> {
public:
    using Dependencies = engine::di::Deps<game_template::QentroLevelDataController>;
    explicit FTUELoseCountCondition(std::shared_ptr<game_template::QentroLevelDataController> levelDataController);

    std::string Id() const override { return "lose_count"; }
    using FtueCondition::IsPassedCondition;

protected:
    // The using-declaration above keeps the base's overloads visible, which this one would
    // otherwise hide.
    bool IsPassedCondition(const FTUELoseCountModel& model) override;

private:
    std::shared_ptr<game_template::QentroLevelDataController> levelDataController;
};

} // namespace meta
