/*
 * Changes and reads the player's balances, item records and chosen item per category, all held in
 * the shared QentroInventoryData. A balance change updates the record first, then fires signals,
 * and only then flies icons if a start rectangle was given, so game state never waits for the
 * animation. Items pair a stored status with copies of their shop and item rows. Two load signals,
 * in either order, lead to FixUpItems, which matches the stored items to the tables; Initialize
 * must have subscribed before they fire.
 */
#include "template/controllers/QentroInventoryDataController.h"

#include "datatables/flow/LoadBlueprintDataSucceedSignal.h"
#include "engine/core/Exceptions.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/di/UserDataLoadedSignal.h"
#include "foundation/signals/SignalBus.h"
#include "template/animation/QentroFlyingAnimationController.h"
#include "template/animation/QentroFlyingAnimationView.h"
#include "template/data/QentroInventoryData.h"
#include "template/signals/OnFinishCurrencyAnimationSignal.h"
#include "template/signals/OnNotEnoughCurrencySignal.h"
#include "template/signals/OnUpdateCurrencySignal.h"
#include "template/tables/QentroCurrencyBlueprint.h"
#include "template/tables/QentroItemBlueprint.h"
#include "template/tables/QentroShopBlueprint.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game_template {

namespace {

constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();

// Narrows a 64-bit result by saturating it, so a value outside the int range becomes the nearest
// limit and does not wrap.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), kIntMax));
}

} // namespace

QentroInventoryDataController::QentroInventoryDataController(
    std::shared_ptr<QentroInventoryData> inventoryData,
    std::shared_ptr<QentroFlyingAnimationController> flyingAnimationController,
    std::shared_ptr<QentroCurrencyBlueprint> currencyBlueprint, std::shared_ptr<QentroShopBlueprint> shopBlueprint,
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<QentroItemBlueprint> itemBlueprint,
    std::shared_ptr<foundation::IAudioService> audioService)
    : inventoryData(std::move(inventoryData)), flyingAnimationController(std::move(flyingAnimationController)),
      currencyBlueprint(std::move(currencyBlueprint)), shopBlueprint(std::move(shopBlueprint)),
      signalBus(std::move(signalBus)), itemBlueprint(std::move(itemBlueprint)), audioService(std::move(audioService)) {}

void QentroInventoryDataController::Initialize() {
    using Bus = foundation::SignalBus;
    subscriptions.Add(signalBus->SubscribeScoped<datatables::LoadBlueprintDataSucceedSignal>(
        Bus::Action::Bind(this, &QentroInventoryDataController::OnBlueprintsLoaded)));
    subscriptions.Add(signalBus->SubscribeScoped<foundation::UserDataLoadedSignal>(
        Bus::Action::Bind(this, &QentroInventoryDataController::OnUserDataLoaded)));
}

std::shared_ptr<QentroCurrencyData> QentroInventoryDataController::GetCurrencyData(const std::string& id) {
    // A stored null counts as missing and is replaced below. A record that exists is returned as
    // it stands; the table's Max is read only when a record is made.
    if (const auto* stored = inventoryData->IDToCurrencyData.Find(id); stored != nullptr && *stored != nullptr) {
        return *stored;
    }
    const QentroCurrencyRecord& row = currencyBlueprint->GetDataById(id);
    auto record = std::make_shared<QentroCurrencyData>(id, 0, row.Max, 0);
    inventoryData->IDToCurrencyData.Set(id, record);
    return record;
}

// Not a pure read: asking for a currency with no record yet creates and stores one.
int QentroInventoryDataController::GetCurrencyValue(const std::string& id) { return GetCurrencyData(id)->Value; }

// The strings, the rectangle and the callback are taken by value because the coroutine may suspend
// during the flight, when a caller's references could already be dangling. Without a start
// rectangle it reaches co_return without suspending, which PayCurrency relies on to read the
// result at once.
engine::Task<bool> QentroInventoryDataController::AddCurrency(int addingValue, std::string id,
                                                              engine::Ref<engine::RectTransform> startAnimationRect,
                                                              std::string claimSoundKey, std::string flyCompleteSoundKey,
                                                              int minAnimAmount, int maxAnimAmount, float timeAnimAnim,
                                                              float flyPunchPositionAnimFactor,
                                                              std::function<void()> onCompleteEachItem) {
    const std::shared_ptr<QentroCurrencyData> record = GetCurrencyData(id);
    const std::int64_t current = record->Value;
    // In 64 bits: a gain on a large balance must not wrap round into a refusal or a negative balance.
    const std::int64_t sum = current + addingValue;
    // A refusal leaves the record untouched: a balance of 30 with -50 gives -20, so only the
    // signal goes out. A sum of exactly 0 is accepted.
    if (sum < 0) {
        signalBus->Fire(OnNotEnoughCurrencySignal(id));
        co_return false;
    }
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. A negative MaxValue thus acts as a cap of 0.
    const int finalValue = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::max(record->MaxValue, 0)));
    // The change that really took place, not the one asked for: a balance of 95 plus 10 under a
    // cap of 100 ends at 100 with an amount of 5. A balance already above its cap is cut down, so
    // the amount can be negative even for a gain.
    const int amount = ClampToInt(finalValue - current);
    record->Value = finalValue;
    // Only real gains count, so spending does not lower the total and the part cut off by the cap
    // is left out. The sum saturates at the int maximum.
    if (amount > 0) record->TotalEarned = ClampToInt(static_cast<std::int64_t>(record->TotalEarned) + amount);
    signalBus->Fire(OnUpdateCurrencySignal(id, amount, finalValue));
    if (!startAnimationRect) {
        // With nothing to wait for, the finish signal follows the update signal inside the same
        // call.
        signalBus->Fire(OnFinishCurrencyAnimationSignal(id, amount, finalValue));
        co_return true;
    }
    // The predicate captures id by reference, which is fine because the search ends before the
    // coroutine can suspend.
    QentroFlyingAnimationView* counter = flyingAnimationController->FindActiveView<QentroFlyingAnimationView>(
        [&id](QentroFlyingAnimationView& view) { return view.CurrencyKey() == id; });
    // No counter shows the currency: the change is done and no finish signal follows.
    if (counter == nullptr) co_return true;
    const engine::Ref<engine::Transform> target(counter->TargetFlyingAnimation());
    if (!claimSoundKey.empty()) audioService->PlaySound(claimSoundKey, false, 1.0f, 1.0f);
    // The icons may land after this controller is gone: the callback holds the audio service.
    std::function<void()> onEachItem = [audio = audioService, onCompleteEachItem = std::move(onCompleteEachItem),
                                        sound = std::move(flyCompleteSoundKey)] {
        if (onCompleteEachItem) onCompleteEachItem();
        if (!sound.empty()) audio->PlaySound(sound, false, 1.0f, 1.0f);
    };
    // Local owners keep the animation controller and the bus alive across the suspension. After
    // co_await only locals and parameters may be used, since this controller may have been
    // destroyed in the meantime.
    const std::shared_ptr<QentroFlyingAnimationController> flying = flyingAnimationController;
    const std::shared_ptr<foundation::SignalBus> bus = signalBus;
    auto flight = flying->PlayAnimation<QentroFlyingAnimationView>(
        std::move(startAnimationRect), minAnimAmount, maxAnimAmount, timeAnimAnim, target,
        currencyBlueprint->GetDataById(id).FlyingObject, flyPunchPositionAnimFactor, std::move(onEachItem));
    co_await flight;
    bus->Fire(OnFinishCurrencyAnimationSignal(id, amount, finalValue));
    co_return true;
}

bool QentroInventoryDataController::PayCurrency(int value, const std::string& id) {
    // A negative payment would be a gain.
    if (value < 0) return false;
    // Negating is free of overflow here: value is at least 0, and the negative of the largest int
    // still fits. Too low a balance also fires the not-enough signal from AddCurrency.
    auto change = AddCurrency(-value, id);
    return change.GetResult();
}

// Tests the key alone, whatever the status: a Locked item counts, and so does a key stored with a
// null record.
bool QentroInventoryDataController::HasItem(const std::string& id) const {
    return inventoryData->IDToItemData.ContainsKey(id);
}

bool QentroInventoryDataController::TryGetItemData(const std::string& id, std::shared_ptr<QentroItemData>& record) const {
    return inventoryData->IDToItemData.TryGetValue(id, record);
}

// Stores a new record under the id, replacing whatever was there. Both rows are fetched before the
// store, so a lookup that throws leaves the items unchanged. The record gets its own copies of the
// rows and does not point into the tables.
std::shared_ptr<QentroItemData> QentroInventoryDataController::CreateItemData(const std::string& id,
                                                                              QentroItemData::Status status) {
    const QentroItemRecord& item = itemBlueprint->GetDataById(id);
    const QentroShopRecord& shop = shopBlueprint->GetDataById(id);
    auto record = std::make_shared<QentroItemData>(id, std::make_shared<const QentroShopRecord>(shop),
                                                   std::make_shared<const QentroItemRecord>(item), status);
    inventoryData->IDToItemData.Set(id, record);
    return record;
}

std::shared_ptr<QentroItemData> QentroInventoryDataController::GetItemData(const std::string& id,
                                                                           QentroItemData::Status defaultStatusWhenCreateNew) {
    const QentroItemRecord& item = itemBlueprint->GetDataById(id);
    const QentroShopRecord& shop = shopBlueprint->GetDataById(id);
    std::shared_ptr<QentroItemData> record;
    // The default status applies only to a record made here; an existing one keeps its status.
    if (!TryGetItemData(id, record) || record == nullptr) record = CreateItemData(id, defaultStatusWhenCreateNew);
    // The row copies are renewed on each call, so an existing record also follows the current
    // tables.
    record->ShopBlueprintRecord = std::make_shared<const QentroShopRecord>(shop);
    record->ItemBlueprintRecord = std::make_shared<const QentroItemRecord>(item);
    return record;
}

std::shared_ptr<QentroItemData> QentroInventoryDataController::UpdateStatusItemData(const std::string& id,
                                                                                    QentroItemData::Status status) {
    std::shared_ptr<QentroItemData> record;
    // The tables are needed only when the record has to be made. For an existing one only the
    // status changes and its row copies stay as they are.
    if (!TryGetItemData(id, record) || record == nullptr) record = CreateItemData(id, status);
    record->CurrentStatus = status;
    return record;
}

void QentroInventoryDataController::SetOwnedItemData(const std::shared_ptr<QentroItemData>& record, bool isSelected) {
    record->CurrentStatus = QentroItemData::Status::Owned;
    // The record is stored before the selection is attempted, so the exception below leaves the
    // item owned but not chosen.
    AddItemData(record);
    if (!isSelected) return;
    if (record->ItemBlueprintRecord == nullptr) {
        throw engine::InvalidOperationException("Item " + record->Id + " has no item row to choose it in its category.");
    }
    UpdateCurrentSelectedItem(record->ItemBlueprintRecord->Category, record->Id);
}

void QentroInventoryDataController::AddItemData(const std::shared_ptr<QentroItemData>& record) {
    auto& items = inventoryData->IDToItemData;
    if (const auto* stored = items.Find(record->Id); stored != nullptr) {
        // The very same object is already stored, so there is nothing to replace. A different
        // object with the same Id is removed first, so Add meets a free key.
        if (*stored == record) return;
        items.Remove(record->Id);
    }
    items.Add(record->Id, record);
}

std::optional<std::string> QentroInventoryDataController::GetCurrentItemSelected(const std::string& category) const {
    if (const std::string* id = inventoryData->CategoryToChosenItem.Find(category)) return *id;
    return std::nullopt;
}

void QentroInventoryDataController::UpdateCurrentSelectedItem(const std::string& category, const std::string& id) {
    inventoryData->CategoryToChosenItem.Set(category, id);
}

engine::Dictionary<std::string, std::vector<std::shared_ptr<QentroItemData>>>
QentroInventoryDataController::GetDefaultItemWithCategory() const {
    engine::Dictionary<std::string, std::vector<std::shared_ptr<QentroItemData>>> categories;
    for (const auto& [id, record] : inventoryData->IDToItemData) {
        if (record == nullptr || record->ItemBlueprintRecord == nullptr) continue;
        // The lookup creates the category even if the item is not a default, so a category without
        // defaults appears with an empty list. Callers must check for that before taking the first
        // entry.
        auto& items = categories[record->ItemBlueprintRecord->Category];
        if (record->ItemBlueprintRecord->IsDefaultItem) items.push_back(record);
    }
    return categories;
}

// Follows the same order as AddGenericReward, currency before item, and the two must stay in step.
// An item that is in the table but has no record gives false, since AddGenericReward does not
// create one.
bool QentroInventoryDataController::CanAddGenericReward(const std::string& rewardKey) const {
    if (currencyBlueprint->ContainsKey(rewardKey)) return true;
    if (!itemBlueprint->ContainsKey(rewardKey)) return false;
    const std::shared_ptr<QentroItemData>* record = inventoryData->IDToItemData.Find(rewardKey);
    return record != nullptr && *record != nullptr;
}

engine::Task<void> QentroInventoryDataController::AddGenericReward(std::string rewardKey, int rewardValue,
                                                                   engine::Ref<engine::RectTransform> startPosCurrency,
                                                                   std::string claimSoundKey) {
    if (currencyBlueprint->ContainsKey(rewardKey)) {
        // The bool result is dropped, so a negative reward that AddCurrency refuses still ends
        // normally here. For an item, further down, the amount, rectangle and sound key play no
        // part.
        auto change = AddCurrency(rewardValue, rewardKey, startPosCurrency, claimSoundKey);
        co_await change;
    } else if (itemBlueprint->ContainsKey(rewardKey)) {
        const std::shared_ptr<QentroItemData>& record = inventoryData->IDToItemData.At(rewardKey);
        // A stored null is no record either.
        if (record == nullptr) throw engine::KeyNotFoundException("The item " + rewardKey + " has no record.");
        record->CurrentStatus = QentroItemData::Status::Owned;
    } else {
        throw engine::NotSupportedException("Need to implemented!!!");
    }
}

// Uses Find where CreateItemData uses GetDataById, so a missing row becomes null and does not stop
// the caller. An item that is not sold in the shop simply has a null shop row.
void QentroInventoryDataController::AttachRows(QentroItemData& record) const {
    const QentroShopRecord* shop = shopBlueprint->Find(record.Id);
    const QentroItemRecord* item = itemBlueprint->Find(record.Id);
    record.ShopBlueprintRecord = shop != nullptr ? std::make_shared<const QentroShopRecord>(*shop) : nullptr;
    record.ItemBlueprintRecord = item != nullptr ? std::make_shared<const QentroItemRecord>(*item) : nullptr;
}

void QentroInventoryDataController::OnBlueprintsLoaded() {
    // The flag is never cleared, so whichever signal comes second starts the fix-up, and each
    // later table load runs it again.
    blueprintsLoaded = true;
    if (userDataLoaded) FixUpItems();
}

void QentroInventoryDataController::OnUserDataLoaded() {
    userDataLoaded = true;
    if (blueprintsLoaded) FixUpItems();
}

// Works in three steps whose order matters: drop records the item table no longer knows, add or
// refresh one record per item row, then fill in missing choices. The last step reads categories
// from the attached rows, so it would skip any record not yet refreshed.
void QentroInventoryDataController::FixUpItems() {
    auto& items = inventoryData->IDToItemData;
    // The ids are collected first because removing entries while looping over the same dictionary
    // would disturb the loop.
    std::vector<std::string> removed;
    for (const auto& [id, record] : items) {
        if (!itemBlueprint->ContainsKey(id)) removed.push_back(id);
    }
    for (const std::string& id : removed) items.Remove(id);

    for (const auto& [id, item] : *itemBlueprint) {
        const QentroShopRecord* shop = shopBlueprint->Find(id);
        std::shared_ptr<QentroItemData>* stored = items.Find(id);
        if (stored == nullptr || *stored == nullptr) {
            // A default item starts Owned whether or not it is sold, a shop item starts Unlocked,
            // and one that is neither starts Locked.
            const QentroItemData::Status status = item.IsDefaultItem ? QentroItemData::Status::Owned
                                                  : shop != nullptr  ? QentroItemData::Status::Unlocked
                                                                     : QentroItemData::Status::Locked;
            items.Set(id, std::make_shared<QentroItemData>(
                              id, shop != nullptr ? std::make_shared<const QentroShopRecord>(*shop) : nullptr,
                              std::make_shared<const QentroItemRecord>(item), status));
        } else {
            // Stored progress wins: only the row copies are renewed, so an Owned item stays Owned
            // even if the table's default flag has changed.
            AttachRows(**stored);
        }
    }

    for (const auto& [category, defaults] : GetDefaultItemWithCategory()) {
        const std::optional<std::string> chosen = GetCurrentItemSelected(category);
        // A choice stands as long as its item is still in the table; neither its status nor its
        // category is checked. A choice whose item was dropped falls through and is replaced by
        // the first default.
        if (chosen && itemBlueprint->ContainsKey(*chosen)) continue;
        // A category without defaults keeps its old entry, or none, because there is nothing to
        // choose.
        if (!defaults.empty()) UpdateCurrentSelectedItem(category, defaults.front()->Id);
    }
}

// Registers the lifecycle interfaces along with the data one, so the controller can be initialized
// and disposed through them.
ENGINE_REGISTER_TYPE(QentroInventoryDataController, "Qentro.") {
    module.Class<QentroInventoryDataController>(names)
        .Interface<IQentroControllerData, foundation::IInitializable, engine::di::IDisposable>();
    engine::di::Injectable<QentroInventoryDataController>();
}

} // namespace game_template
