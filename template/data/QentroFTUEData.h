#pragma once

#include "foundation/userdata/ILocalData.h"
#include "template/data/IQentroLocalData.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace game_template {

// Tutorial progress, owned by QentroFTUEDataController.
class QentroFTUEData : public foundation::ILocalData, public IQentroLocalData {
public:
    // Step ids in completion order.
    std::vector<std::string> FinishedStep;
    // Step ids whose start bonus was paid.
    std::vector<std::string> RewardedStep;
    // Memory only.
    std::string CurrentStep;

    void Init() override {}
    engine::TypeKey ControllerType() const override;

    BOOST_DESCRIBE_CLASS(QentroFTUEData, (), (FinishedStep, RewardedStep), (), ())
};

} // namespace game_template
