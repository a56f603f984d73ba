/*
 * Fills the feature switches from remote configuration. Initialize makes one request per switch,
 * and each callback writes its value through a pointer to member. Until a callback runs, its
 * switch keeps the value true from the header, so an early reader sees the feature as on.
 */
#include "template/config/QentroFeatureConfig.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "services/remoteconfig/IRemoteConfig.h"

#include <utility>

namespace game_template {

QentroFeatureConfig::QentroFeatureConfig(std::shared_ptr<services::IRemoteConfig> remoteConfig)
    : remoteConfig(std::move(remoteConfig)) {}

void QentroFeatureConfig::Initialize() {
    // Pairs a remote key with the member it sets, so a new switch needs one more bind call below.
    const auto bind = [this](const char* key, bool QentroFeatureConfig::*flag) {
        remoteConfig->GetRemoteConfigBoolValueAsync(
            key,
            [this, flag, life = lifespan.Token()](bool value) {
                // The token is held by value and checked first, because this may already be gone
                // when the value arrives.
                if (!life.IsCancellationRequested()) this->*flag = value;
            },
            true);
    };
    bind("IsDailyRewardEnable", &QentroFeatureConfig::IsDailyRewardEnable);
    bind("IsLeaderboardEnable", &QentroFeatureConfig::IsLeaderboardEnable);
    bind("IsLuckySpinEnable", &QentroFeatureConfig::IsLuckySpinEnable);
    bind("IsChestRoomEnable", &QentroFeatureConfig::IsChestRoomEnable);
    bind("IsIAPEnable", &QentroFeatureConfig::IsIAPEnable);
    bind("IsRemoveAdsEnable", &QentroFeatureConfig::IsRemoveAdsEnable);
    bind("IsSuggestionEnable", &QentroFeatureConfig::IsSuggestionEnable);
    bind("IsBuildingEnable", &QentroFeatureConfig::IsBuildingEnable);
    bind("IsVFXEnable", &QentroFeatureConfig::IsVFXEnable);
    bind("IsSFXEnable", &QentroFeatureConfig::IsSFXEnable);
}

ENGINE_REGISTER_TYPE(QentroFeatureConfig, "Qentro.") {
    module.Class<QentroFeatureConfig>(names).Interface<foundation::IInitializable>();
    engine::di::Injectable<QentroFeatureConfig>();
}

} // namespace game_template
