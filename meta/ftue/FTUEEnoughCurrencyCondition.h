/*
 * Declares a tutorial condition on a currency balance together with the model that carries its
 * parameters. The base template works with the model type, and the class adds the id and the typed
 * check.
 */
#pragma once

#include "engine/di/Deps.h"
#include "meta/ftue/FtueCondition.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>

namespace game_template {
class QentroInventoryDataController;
}

namespace meta {

class QentroFTUEHelper;

struct FTUEEnoughCurrencyConditionModel {
    std::string Condition; // a comparison word of QentroFTUEHelper
    std::string Id;        // the currency
    int Value = 0;
};
BOOST_DESCRIBE_STRUCT(FTUEEnoughCurrencyConditionModel, (), (Condition, Id, Value))

// "enough_currency": the balance of currency Id compared with Value.
class FTUEEnoughCurrencyCondition : public FtueCondition<FTUEEnoughCurrencyConditionModel> {
public:
    using Dependencies = engine::di::Deps<game_template::QentroInventoryDataController, QentroFTUEHelper>;
    FTUEEnoughCurrencyCondition(std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController,
                                std::shared_ptr<QentroFTUEHelper> helper);

    std::string Id() const override { return "enough_currency"; }
    using FtueCondition::IsPassedCondition;

protected:
    // Declaring this overload hides the base's functions of the same name; the using-declaration
    // above brings them back.
    bool IsPassedCondition(const FTUEEnoughCurrencyConditionModel& model) override;

private:
    std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController;
    std::shared_ptr<QentroFTUEHelper> helper;
};

} // namespace meta
