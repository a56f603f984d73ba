#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/collections/Dictionary.h"
#include "engine/di/Deps.h"
#include "engine/di/EntryPoints.h"
#include "engine/scene/Ref.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Sprite.h"
#include "foundation/di/IInitializable.h"
#include "meta/racing/QentroEventRacingData.h"
#include "template/controllers/IQentroControllerData.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace foundation {
class IGameAssets;
class ObjectPoolManager;
class SignalBus;
} // namespace foundation
namespace services {
class IRemoteConfig;
}
namespace platform {
class INameGenerator;
}
namespace game_template {
class CountryFlags;
class GameFeaturesSetting;
class QentroInventoryDataController;
} // namespace game_template

namespace meta {

// The racing event's rules: the player's score is the balance of the configured currency; four
// generated rivals close in on a share of the maximum score as the end approaches. Nothing here
// saves: the state goes with the next save of all player data.
class QentroEventRacingDataController : public game_template::IQentroControllerData,
                                        public foundation::IInitializable,
                                        public engine::di::IDisposable {
public:
    static constexpr const char* RacingEventMaxScoreKey = "racing_event_max_score";
    static constexpr int TotalRacingPlayer = 5;
    static constexpr const char* CountryFlagsPrefab = "CountryFlags";

    // Racer index -> (score before, score after) of one simulation.
    using ScoreChanges = engine::Dictionary<int, std::pair<int, int>>;

    // The feature settings, the remote configuration and the name generator are the project's when
    // it has them (the last registered, as a resolve would give): a profile built without them
    // still loads, on the settings' defaults, keeps the configured maximum and names its rivals
    // "Player".
    using Dependencies = engine::di::Deps<QentroEventRacingData, foundation::IGameAssets,
                                          game_template::QentroInventoryDataController, foundation::SignalBus,
                                          engine::di::All<services::IRemoteConfig>,
                                          engine::di::All<game_template::GameFeaturesSetting>,
                                          foundation::ObjectPoolManager, engine::di::All<platform::INameGenerator>>;
    QentroEventRacingDataController(std::shared_ptr<QentroEventRacingData> racingData,
                                    std::shared_ptr<foundation::IGameAssets> gameAssets,
                                    std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController,
                                    std::shared_ptr<foundation::SignalBus> signalBus,
                                    std::vector<std::shared_ptr<services::IRemoteConfig>> remoteConfigs,
                                    std::vector<std::shared_ptr<game_template::GameFeaturesSetting>> featureSettings,
                                    std::shared_ptr<foundation::ObjectPoolManager> objectPoolManager,
                                    std::vector<std::shared_ptr<platform::INameGenerator>> nameGenerators);

    // Loaded and spawned on first use, again once the spawned object is gone.
    game_template::CountryFlags* CountryFlags();
    // The configured maximum until remote values arrive.
    int RacingScoreMax() const { return racingScoreMax; }
    void SetRacingScoreMax(int value) { racingScoreMax = value; }
    int YourOldShowScore() const;
    int YourNewScore() const;
    int YourIndex() const;
    // Whole seconds to the end, truncated toward zero (negative once it is past).
    long RemainSecond();
    // Fixed on first read: RacingDay days after the start, less up to a day and a half.
    engine::DateTime EndDate();
    float RacingMaxProgression() const;

    void UpdateUserOldShowScore();
    void Initialize() override;
    void Dispose() override { subscriptions.EndAll(); }

    // No stored racer at the index: KeyNotFoundException. Saturates at the int range.
    void AddScore(int playIndex, int addedScore);
    // The default flag for an empty or unknown code.
    std::shared_ptr<const engine::ui::Sprite> GetCountryFlagSprite(const std::string& countryCode);
    // Made on first request; the player's score is always the current balance.
    QentroRacingPlayerData& GetPlayerData(int playIndex);
    bool IsPlayer(int playerIndex) const;
    // Moves every stored rival toward the target in proportion to the time since the last run.
    ScoreChanges SimulatePlayerScore();
    bool RacingEventComplete() const;

private:
    void OnRemoteConfigFetched();
    std::string RandomIcon() const;

    std::shared_ptr<QentroEventRacingData> racingData;
    std::shared_ptr<foundation::IGameAssets> gameAssets;
    std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController;
    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<services::IRemoteConfig> remoteConfig;
    std::shared_ptr<game_template::GameFeaturesSetting> gameFeaturesSetting;
    std::shared_ptr<foundation::ObjectPoolManager> objectPoolManager;
    std::shared_ptr<platform::INameGenerator> nameGenerator;

    int racingScoreMax = 0;
    engine::Ref<game_template::CountryFlags> countryFlags;
    engine::Subscriptions subscriptions;
};

} // namespace meta
