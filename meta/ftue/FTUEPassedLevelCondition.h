/*
 * Gates a tutorial step on the player's level progress. The inherited string overload parses the
 * row's JSON into the model, then calls the override here, which answers from the shared level
 * data.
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

struct FTUEPassedLevelConditionModel {
    // Is 0 before the JSON is read, because FtueCondition value-initialises the model.
    int Level = 0;
};
BOOST_DESCRIBE_STRUCT(FTUEPassedLevelConditionModel, (), (Level))

// "passed_level": the highest passed level is at least Level.
class FTUEPassedLevelCondition : public FtueCondition<FTUEPassedLevelConditionModel> {
public:
    using Dependencies = engine::di::Deps<game_template::QentroLevelDataController>;
    explicit FTUEPassedLevelCondition(std::shared_ptr<game_template::QentroLevelDataController> levelDataController);

    std::string Id() const override { return "passed_level"; }
    using FtueCondition::IsPassedCondition;

protected:
    // Declaring this overload hides the inherited string one, so the public using-declaration
    // above has to stay.
    bool IsPassedCondition(const FTUEPassedLevelConditionModel& model) override;

private:
    std::shared_ptr<game_template::QentroLevelDataController> levelDataController;
};

} // namespace meta
