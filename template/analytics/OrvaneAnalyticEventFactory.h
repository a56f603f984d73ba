#pragma once

#include "engine/di/Deps.h"
#include "template/analytics/BaseAnalyticEventFactory.h"

namespace game_template {

// The game's factory: one "level_end" record for wins and losses, a level start with its play
// mode, and the key names its Firebase dashboards use.
class OrvaneAnalyticEventFactory final : public BaseAnalyticEventFactory {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, services::IAnalyticServices>;
    OrvaneAnalyticEventFactory(std::shared_ptr<foundation::SignalBus> signalBus,
                               std::shared_ptr<services::IAnalyticServices> analyticServices);

    EventPtr LevelStart(std::int32_t level, std::int32_t gold) override;
    EventPtr LevelWin(std::int32_t level, std::int32_t timeSpent, std::int32_t winCount) override;
    EventPtr LevelLose(std::int32_t level, std::int32_t timeSpent, std::int32_t loseCount) override;
};

} // namespace game_template
