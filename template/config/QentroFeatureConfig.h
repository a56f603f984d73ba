#pragma once

#include "engine/di/Deps.h"
#include "engine/tasks/Lifespan.h"
#include "foundation/di/IInitializable.h"

#include <memory>

namespace services {
class IRemoteConfig;
}

namespace game_template {

// The template's ten optional features, each on until remote configuration says otherwise. Every
// switch is bound to the remote key of its own name; nothing is written back to storage.
class QentroFeatureConfig : public foundation::IInitializable {
public:
    using Dependencies = engine::di::Deps<services::IRemoteConfig>;
    explicit QentroFeatureConfig(std::shared_ptr<services::IRemoteConfig> remoteConfig);

    // Asks for each switch's remote value; each arrives once remote values are ready.
    void Initialize() override;

    bool IsDailyRewardEnable = true;
    bool IsLeaderboardEnable = true;
    bool IsLuckySpinEnable = true;
    bool IsChestRoomEnable = true;
    bool IsIAPEnable = true;
    bool IsRemoveAdsEnable = true;
    bool IsSuggestionEnable = true;
    bool IsBuildingEnable = true;
    bool IsVFXEnable = true;
    bool IsSFXEnable = true;

private:
    std::shared_ptr<services::IRemoteConfig> remoteConfig;
    // Ends with this object, so a value arriving after it is gone is dropped.
    engine::Lifespan lifespan;
};

} // namespace game_template
