/*
 * Keeps two lists of step ids in the shared QentroFTUEData, one for finished steps and one for
 * rewarded steps, and treats them independently: completing a step pays nothing, and paying a step
 * does not finish it. The table row of a step supplies both the earlier steps to complete along
 * with it and the currencies to pay through the inventory controller. Each list is checked before
 * an id is added, so repeated calls have no further effect.
 */
#include "template/controllers/QentroFTUEDataController.h"

#include "engine/core/Exceptions.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "foundation/log/ILogService.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/data/QentroFTUEData.h"
#include "template/tables/QentroFTUEBlueprint.h"

#include <algorithm>

namespace game_template {

namespace {

bool Contains(const std::vector<std::string>& steps, const std::string& stepId) {
    return std::find(steps.begin(), steps.end(), stepId) != steps.end();
}

} // namespace

QentroFTUEDataController::QentroFTUEDataController(std::shared_ptr<QentroFTUEData> ftueData,
                                                   std::shared_ptr<QentroFTUEBlueprint> ftueBlueprint,
                                                   std::shared_ptr<QentroInventoryDataController> inventoryDataController,
                                                   std::shared_ptr<foundation::ILogService> logService)
    : ftueData(std::move(ftueData)), ftueBlueprint(std::move(ftueBlueprint)),
      inventoryDataController(std::move(inventoryDataController)), logService(std::move(logService)) {}

bool QentroFTUEDataController::IsFinishedStep(const std::string& stepId) const {
    return Contains(ftueData->FinishedStep, stepId);
}

void QentroFTUEDataController::CompleteStep(const std::string& stepId) {
    if (IsFinishedStep(stepId)) return;
    // The id goes in before the recursion, which is what stops a loop in the table: if A lists B
    // and B lists A, the inner call for A finds it finished and returns.
    ftueData->FinishedStep.push_back(stepId);
    // A copy: completing the previous steps must not depend on the row staying where it is.
    const std::vector<std::string> previousSteps = ftueBlueprint->GetDataById(stepId).PreviousSteps;
    for (const std::string& previous : previousSteps) CompleteStep(previous);
}

bool QentroFTUEDataController::IsRewardedStep(const std::string& stepId) const {
    return Contains(ftueData->RewardedStep, stepId);
}

void QentroFTUEDataController::GiveReward(const std::string& stepId) {
    if (IsRewardedStep(stepId)) return;
    // Marked before anything is paid, so a later call for the same step returns at the check
    // above, even if a payment below was logged as failed.
    ftueData->RewardedStep.push_back(stepId);
    for (const auto& [currency, amount] : ftueBlueprint->GetDataById(stepId).BonusOnStart) {
        // Without a start rect the change completes inside the call.
        try {
            // The try block sits inside the loop, so one currency that throws does not keep the
            // others from being paid.
            auto change = inventoryDataController->AddCurrency(amount, currency);
            change.GetResult();
        } catch (const std::exception& e) {
            logService->Error("FTUE " + stepId + ": the start bonus of " + currency +
                              " was not paid: " + engine::DescribeException(e));
        }
    }
}

ENGINE_REGISTER_TYPE(QentroFTUEDataController, "Qentro.") {
    module.Class<QentroFTUEDataController>(names).Interface<IQentroControllerData>();
    engine::di::Injectable<QentroFTUEDataController>();
}

} // namespace game_template
