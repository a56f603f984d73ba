#pragma once

#include "engine/di/Deps.h"
#include "template/controllers/IQentroControllerData.h"

#include <memory>
#include <string>

namespace foundation {
class ILogService;
}

namespace game_template {

class QentroFTUEBlueprint;
class QentroFTUEData;
class QentroInventoryDataController;

// Tutorial progress: finished steps (a step completes its PreviousSteps with it) and the steps
// whose start bonus was paid. Nothing here saves.
class QentroFTUEDataController : public IQentroControllerData {
public:
    using Dependencies =
        engine::di::Deps<QentroFTUEData, QentroFTUEBlueprint, QentroInventoryDataController, foundation::ILogService>;
    QentroFTUEDataController(std::shared_ptr<QentroFTUEData> ftueData, std::shared_ptr<QentroFTUEBlueprint> ftueBlueprint,
                             std::shared_ptr<QentroInventoryDataController> inventoryDataController,
                             std::shared_ptr<foundation::ILogService> logService);

    bool IsFinishedStep(const std::string& stepId) const;
    // Marks the step and, depth first, its PreviousSteps; a step already finished ends a cycle.
    void CompleteStep(const std::string& stepId);
    bool IsRewardedStep(const std::string& stepId) const;
    // Once per step: pays its BonusOnStart currencies; a payment that fails is logged.
    void GiveReward(const std::string& stepId);

private:
    std::shared_ptr<QentroFTUEData> ftueData;
    std::shared_ptr<QentroFTUEBlueprint> ftueBlueprint;
    std::shared_ptr<QentroInventoryDataController> inventoryDataController;
    std::shared_ptr<foundation::ILogService> logService;
};

} // namespace game_template
