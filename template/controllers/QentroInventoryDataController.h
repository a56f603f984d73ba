#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/collections/Dictionary.h"
#include "engine/di/Deps.h"
#include "engine/di/EntryPoints.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "foundation/di/IInitializable.h"
#include "template/controllers/IQentroControllerData.h"
#include "template/data/QentroItemData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
}

namespace foundation {
class IAudioService;
class SignalBus;
} // namespace foundation

namespace game_template {

class QentroCurrencyBlueprint;
class QentroCurrencyData;
class QentroFlyingAnimationController;
class QentroInventoryData;
class QentroItemBlueprint;
class QentroShopBlueprint;

// The player's currencies and items. Every balance change goes through AddCurrency, which keeps
// the balance within [0, the currency's cap] and announces it; the item records are kept in step
// with the item and shop tables once both the tables and the profile are loaded, and again after
// every later table load. Nothing here saves.
//
// A change with a start rectangle flies icons to the first active flying-animation view under the
// root canvas whose CurrencyKey is the currency (the currency counters), landing on its
// TargetFlyingAnimation; the finish signal, on which counters count up, waits for the first icon.
class QentroInventoryDataController : public IQentroControllerData,
                                      public foundation::IInitializable,
                                      public engine::di::IDisposable {
public:
    static constexpr const char* DefaultSoftCurrencyID = "Coin";
    static constexpr const char* DefaultChestRoomKeyCurrencyID = "ChestRoomKey";
    static constexpr const char* DefaultLuckySpinFreeTurnCurrencyID = "LuckySpinFreeTurn";

    using Dependencies =
        engine::di::Deps<QentroInventoryData, QentroFlyingAnimationController, QentroCurrencyBlueprint,
                         QentroShopBlueprint, foundation::SignalBus, QentroItemBlueprint, foundation::IAudioService>;
    QentroInventoryDataController(std::shared_ptr<QentroInventoryData> inventoryData,
                                  std::shared_ptr<QentroFlyingAnimationController> flyingAnimationController,
                                  std::shared_ptr<QentroCurrencyBlueprint> currencyBlueprint,
                                  std::shared_ptr<QentroShopBlueprint> shopBlueprint,
                                  std::shared_ptr<foundation::SignalBus> signalBus,
                                  std::shared_ptr<QentroItemBlueprint> itemBlueprint,
                                  std::shared_ptr<foundation::IAudioService> audioService);

    void Initialize() override;
    void Dispose() override { subscriptions.EndAll(); }

    // Currencies. A record is made on first use from the currency table (an id the table lacks
    // fails with the table's error and makes nothing).
    std::shared_ptr<QentroCurrencyData> GetCurrencyData(const std::string& id = DefaultSoftCurrencyID);
    int GetCurrencyValue(const std::string& id = DefaultSoftCurrencyID);
    // False, with OnNotEnoughCurrencySignal, when the balance would go below 0. The sum is taken
    // in 64 bits and capped at the record's MaxValue.
    engine::Task<bool> AddCurrency(int addingValue, std::string id = DefaultSoftCurrencyID,
                                   engine::Ref<engine::RectTransform> startAnimationRect = nullptr,
                                   std::string claimSoundKey = {}, std::string flyCompleteSoundKey = {},
                                   int minAnimAmount = 6, int maxAnimAmount = 10, float timeAnimAnim = 1.0f,
                                   float flyPunchPositionAnimFactor = 0.3f,
                                   std::function<void()> onCompleteEachItem = {});
    // AddCurrency(-value) without animation; false for a negative value or too low a balance.
    bool PayCurrency(int value, const std::string& id = DefaultSoftCurrencyID);

    // Items and categories.
    bool HasItem(const std::string& id) const;
    bool TryGetItemData(const std::string& id, std::shared_ptr<QentroItemData>& record) const;
    std::shared_ptr<QentroItemData> GetItemData(const std::string& id,
                                                QentroItemData::Status defaultStatusWhenCreateNew =
                                                    QentroItemData::Status::Locked);
    std::shared_ptr<QentroItemData> UpdateStatusItemData(const std::string& id, QentroItemData::Status status);
    void SetOwnedItemData(const std::shared_ptr<QentroItemData>& record, bool isSelected = false);
    void AddItemData(const std::shared_ptr<QentroItemData>& record);
    std::optional<std::string> GetCurrentItemSelected(const std::string& category) const;
    void UpdateCurrentSelectedItem(const std::string& category, const std::string& id);
    // Category -> its stored default items (categories in the order first met); a record whose
    // item row is not attached yet has no category and is left out.
    engine::Dictionary<std::string, std::vector<std::shared_ptr<QentroItemData>>> GetDefaultItemWithCategory() const;

    // Whether AddGenericReward pays the key: a currency of the table, or an item of the table that
    // has a record.
    bool CanAddGenericReward(const std::string& rewardKey) const;
    // A currency amount or an item of the tables; any other key fails with "Need to implemented!!!".
    engine::Task<void> AddGenericReward(std::string rewardKey, int rewardValue,
                                        engine::Ref<engine::RectTransform> startPosCurrency = nullptr,
                                        std::string claimSoundKey = {});

private:
    std::shared_ptr<QentroItemData> CreateItemData(const std::string& id, QentroItemData::Status status);
    void AttachRows(QentroItemData& record) const;
    void OnBlueprintsLoaded();
    void OnUserDataLoaded();
    void FixUpItems();

    std::shared_ptr<QentroInventoryData> inventoryData;
    std::shared_ptr<QentroFlyingAnimationController> flyingAnimationController;
    std::shared_ptr<QentroCurrencyBlueprint> currencyBlueprint;
    std::shared_ptr<QentroShopBlueprint> shopBlueprint;
    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<QentroItemBlueprint> itemBlueprint;
    std::shared_ptr<foundation::IAudioService> audioService;
    bool blueprintsLoaded = false;
    bool userDataLoaded = false;
    engine::Subscriptions subscriptions;
};

} // namespace game_template
