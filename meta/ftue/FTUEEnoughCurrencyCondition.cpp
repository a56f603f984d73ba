/*
 * Answers a tutorial condition by reading the currency balance at the moment of the check and
 * leaving the comparison to the helper.
 */
#include "meta/ftue/FTUEEnoughCurrencyCondition.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "meta/ftue/QentroFTUEHelper.h"
#include "template/controllers/QentroInventoryDataController.h"

namespace meta {

FTUEEnoughCurrencyCondition::FTUEEnoughCurrencyCondition(
    std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController,
    std::shared_ptr<QentroFTUEHelper> helper)
    : inventoryDataController(std::move(inventoryDataController)), helper(std::move(helper)) {}

bool FTUEEnoughCurrencyCondition::IsPassedCondition(const FTUEEnoughCurrencyConditionModel& model) {
    // The balance is the first operand and Value the second; swapping them would turn a one-sided
    // comparison around.
    return helper->CompareIntWithCondition(inventoryDataController->GetCurrencyValue(model.Id), model.Value,
                                           model.Condition);
}

ENGINE_REGISTER_TYPE(FTUEEnoughCurrencyCondition, "OrvaneStudio.Lumbrix.FTUE.") {
    module.Class<FTUEEnoughCurrencyCondition>(names).Interface<IFtueCondition>();
    engine::di::Injectable<FTUEEnoughCurrencyCondition>();
}

} // namespace meta
