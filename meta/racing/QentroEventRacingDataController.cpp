/*
 * Keeps the race's rules over one shared QentroEventRacingData. The player's score is read live
 * from the inventory, while rivals' scores sit in the stored records and move through AddScore,
 * called here by SimulatePlayerScore. GetPlayerData creates racers on demand, so a simulation
 * moves just those already asked for. The maximum score starts from the settings and can be
 * replaced once Initialize has subscribed to fetched remote values; the completion check and the
 * rivals' target both depend on it.
 */
#include "meta/racing/QentroEventRacingDataController.h"

#include "engine/content/Prototype.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Rounding.h"
#include "engine/types/RegisterType.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/extensions/RegionHelper.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "foundation/signals/SignalBus.h"
#include "platform/names/INameGenerator.h"
#include "services/remoteconfig/IRemoteConfig.h"
#include "services/remoteconfig/RemoteConfigFetchedSucceededSignal.h"
#include "template/config/GameFeaturesSetting.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/utilities/CountryFlags.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace meta {

// An empty list leaves remoteConfig or nameGenerator null, which their users check. racingScoreMax
// is read through the member gameFeaturesSetting, so it must stay declared after that member.
QentroEventRacingDataController::QentroEventRacingDataController(
    std::shared_ptr<QentroEventRacingData> racingData, std::shared_ptr<foundation::IGameAssets> gameAssets,
    std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController,
    std::shared_ptr<foundation::SignalBus> signalBus,
    std::vector<std::shared_ptr<services::IRemoteConfig>> remoteConfigs,
    std::vector<std::shared_ptr<game_template::GameFeaturesSetting>> featureSettings,
    std::shared_ptr<foundation::ObjectPoolManager> objectPoolManager,
    std::vector<std::shared_ptr<platform::INameGenerator>> nameGenerators)
    : racingData(std::move(racingData)), gameAssets(std::move(gameAssets)),
      inventoryDataController(std::move(inventoryDataController)), signalBus(std::move(signalBus)),
      remoteConfig(remoteConfigs.empty() ? nullptr : remoteConfigs.back()),
      gameFeaturesSetting(featureSettings.empty() ? std::make_shared<game_template::GameFeaturesSetting>()
                                                  : featureSettings.back()),
      objectPoolManager(std::move(objectPoolManager)),
      nameGenerator(nameGenerators.empty() ? nullptr : nameGenerators.back()),
      // Zero would make the event complete at once and every progress ratio infinite.
      racingScoreMax(this->gameFeaturesSetting->RacingConfig().RacingScoreMax) {}

// The cached reference yields null once the spawned object is gone, which leads to a fresh spawn.
// A missing template or component throws, so callers never get null.
game_template::CountryFlags* QentroEventRacingDataController::CountryFlags() {
    if (auto* cached = countryFlags.TryGet()) return cached;
    const auto prototype = gameAssets->ForceLoadAsset<engine::content::Prototype>(CountryFlagsPrefab);
    if (prototype == nullptr || prototype->Root() == nullptr) {
        throw engine::InvalidOperationException(std::string("The ") + CountryFlagsPrefab + " template did not load.");
    }
    engine::SceneObject* instance = objectPoolManager->Spawn(prototype->Root());
    auto* flags = instance != nullptr ? instance->GetComponent<game_template::CountryFlags>() : nullptr;
    if (flags == nullptr) {
        throw engine::InvalidOperationException(std::string("The ") + CountryFlagsPrefab + " template has no CountryFlags.");
    }
    // Cached only after both checks, so a failed attempt is tried again on the next call.
    countryFlags = flags;
    return flags;
}

int QentroEventRacingDataController::YourOldShowScore() const { return racingData->YourOldShowScore; }

int QentroEventRacingDataController::YourNewScore() const {
    return inventoryDataController->GetCurrencyValue(gameFeaturesSetting->RacingConfig().RacingCurrency);
}

int QentroEventRacingDataController::YourIndex() const { return racingData->yourIndex; }

// Not const, because reading the end may draw and store it.
long QentroEventRacingDataController::RemainSecond() {
    return static_cast<long>(engine::TruncateToInt64((EndDate() - engine::DateTime::Now()).TotalSeconds()));
}

// MinValue marks an end not drawn yet. The draw is stored, so later reads agree: with RacingDay 7
// and a draw of 1.0 the event ends 6 days after its start.
engine::DateTime QentroEventRacingDataController::EndDate() {
    if (racingData->endDate == engine::DateTime::MinValue) {
        const float shortened = engine::Random::Shared().Range(0.0f, 1.5f);
        const double days = static_cast<double>(gameFeaturesSetting->RacingConfig().RacingDay) - shortened;
        racingData->endDate = racingData->startDate.AddDays(days);
    }
    return racingData->endDate;
}

float QentroEventRacingDataController::RacingMaxProgression() const {
    return gameFeaturesSetting->RacingConfig().RacingMaxProgressionPercent;
}

// Overwrites the last shown score with the current balance, so a caller that wants the gain must
// read YourOldShowScore first.
void QentroEventRacingDataController::UpdateUserOldShowScore() { racingData->YourOldShowScore = YourNewScore(); }

void QentroEventRacingDataController::Initialize() {
    subscriptions.Add(signalBus->SubscribeScoped<services::RemoteConfigFetchedSucceededSignal>(
        foundation::SignalBus::Action::Bind(this, &QentroEventRacingDataController::OnRemoteConfigFetched)));
}

void QentroEventRacingDataController::OnRemoteConfigFetched() {
    if (remoteConfig == nullptr) return;
    // The configured maximum is passed as the fallback for the key.
    const int value = remoteConfig->GetRemoteConfigIntValue(RacingEventMaxScoreKey, gameFeaturesSetting->RacingConfig().RacingScoreMax);
    // A maximum of zero or less would end the race before it starts and divide every ratio by it.
    if (value <= 0) {
        engine::Log::Warning(std::string("QentroEventRacingDataController: ignored the remote ") + RacingEventMaxScoreKey +
                             " " + std::to_string(value) + "; the maximum stays " + std::to_string(racingScoreMax) + ".");
        return;
    }
    racingScoreMax = value;
}

void QentroEventRacingDataController::AddScore(int playIndex, int addedScore) {
    QentroRacingPlayerData* record = racingData->playerIndexToData.Find(playIndex);
    if (record == nullptr) {
        throw engine::KeyNotFoundException("The given key '" + std::to_string(playIndex) + "' was not present in the dictionary.");
    }
    // Added in 64 bits so that the sum can't overflow before the clamp: 2147483600 + 100 is stored
    // as 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(record->Score) + addedScore;
    record->Score = static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::shared_ptr<const engine::ui::Sprite> QentroEventRacingDataController::GetCountryFlagSprite(const std::string& countryCode) {
    return CountryFlags()->GetFlag(countryCode);
}

// Gives an empty string when no icons are configured; GetPlayerData takes that as still missing
// and draws again on a later request.
std::string QentroEventRacingDataController::RandomIcon() const {
    const auto& icons = gameFeaturesSetting->RacingConfig().IconAddressableSet;
    if (icons.empty()) return std::string();
    return icons[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(icons.size())))];
}

// Returns the stored record itself, not a copy, so a caller's changes land in the event's state.
QentroRacingPlayerData& QentroEventRacingDataController::GetPlayerData(int playIndex) {
    const bool isYou = IsPlayer(playIndex);
    QentroRacingPlayerData* record = racingData->playerIndexToData.Find(playIndex);
    if (record == nullptr) {
        QentroRacingPlayerData fresh;
        if (isYou) {
            fresh.Name = "You";
            fresh.CountryCode = foundation::RegionHelper::GetCountryCodeByDeviceLang();
        } else {
            // The upper bound is exclusive, so the added one lets MaxNameKind be drawn too.
            const int kind = engine::Random::Shared().Range(platform::INameGenerator::MinNameKind,
                                                            platform::INameGenerator::MaxNameKind + 1);
            fresh.Name = nameGenerator != nullptr ? nameGenerator->GetRandomName(kind) : "Player";
            fresh.CountryCode = CountryFlags()->RandomCountryCode();
        }
        fresh.IconAddressable = RandomIcon();
        // Added only when filled: if the flags template fails to load above, no half-made racer is
        // left behind.
        record = &racingData->playerIndexToData.Add(playIndex, std::move(fresh));
    } else if (record->IconAddressable.empty()) {
        record->IconAddressable = RandomIcon();
    }
    // The player's stored score is just a copy of the balance, refreshed on each request.
    if (isYou) record->Score = YourNewScore();
    return *record;
}

bool QentroEventRacingDataController::IsPlayer(int playerIndex) const { return playerIndex == racingData->yourIndex; }

// Each rival gains a random 0.3 to 1.1 of its proportional step. With a maximum of 1000 and a
// progression of 0.8 the target is 800; a rival at 200 has a gap of 600, and one hour elapsed with
// ten remaining gives a step of 60. A factor of 0.5 then adds 30.
QentroEventRacingDataController::ScoreChanges QentroEventRacingDataController::SimulatePlayerScore() {
    const float target = RacingMaxProgression() * static_cast<float>(racingScoreMax);
    const engine::DateTime now = engine::DateTime::Now();
    ScoreChanges changes;
    for (auto [index, racer] : racingData->playerIndexToData) {
        // The player's score comes from the currency balance and must not be simulated.
        if (index == racingData->yourIndex) continue;
        const double elapsed = (now - racingData->lastRandomTime).TotalSeconds();
        double remaining = (EndDate() - now).TotalSeconds();
        // At the very end the ratio has no value.
        if (remaining == 0.0) remaining = 1.0;
        const double gap = static_cast<double>(target - static_cast<float>(racer.Score));
        const int step = engine::TruncateToInt(elapsed / remaining * gap);
        const float factor = engine::Random::Shared().Range(0.3f, 1.1f);
        // Fractions are dropped here as well: a step of 7 with a factor of 0.5 adds 3.
        const int added = engine::TruncateToInt(static_cast<double>(factor) * step);
        // Taken before AddScore changes the record, so the pair holds both sides of the move.
        // AddScore changes an existing racer and adds no key, so the dictionary being looped over
        // keeps its shape.
        const int old = racer.Score;
        AddScore(index, added);
        changes.Add(index, std::make_pair(old, racer.Score));
    }
    // Moved on only after the loop, so that all rivals are measured over the same interval; inside
    // it, later rivals would see no time elapsed.
    racingData->lastRandomTime = now;
    return changes;
}

// Compares the live balance, so the answer can turn false again if the currency is spent.
bool QentroEventRacingDataController::RacingEventComplete() const { return YourNewScore() >= racingScoreMax; }

ENGINE_REGISTER_TYPE(QentroEventRacingDataController, "Qentro.Racing.") {
    module.Class<QentroEventRacingDataController>(names)
        .Interface<game_template::IQentroControllerData, foundation::IInitializable, engine::di::IDisposable>();
    engine::di::Injectable<QentroEventRacingDataController>();
}

} // namespace meta
