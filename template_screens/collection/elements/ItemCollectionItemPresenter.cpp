/*
 * Fills one grid cell from its model and passes the cell's taps back through the model's
 * callbacks. Binding shows the status object and the chosen mark first, then waits for the picture
 * before it sets the price and the buttons. A cell may be bound again or destroyed during that
 * wait, so each binding carries a number that is compared with bindingGeneration afterwards.
 * Dispose removes the button listeners.
 */
#include "template_screens/collection/elements/ItemCollectionItemPresenter.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/Sprite.h"
#include "template/tables/QentroItemBlueprint.h"
#include "template/tables/QentroShopBlueprint.h"

#include <exception>
#include <utility>

namespace template_screens::Collection::Elements {

using Status = game_template::QentroItemData::Status;

namespace {
// A reference without a live object is skipped, so a cell may lack some of these parts.
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (auto* live = object.TryGet()) live->SetActive(active);
}
} // namespace

ItemCollectionItemPresenter::ItemCollectionItemPresenter(std::shared_ptr<foundation::IGameAssets> gameAssets,
                                                         std::shared_ptr<game_template::QentroInventoryData> inventoryData)
    : BaseItemCollectionPresenter(std::move(gameAssets)), inventoryData(std::move(inventoryData)) {}

void ItemCollectionItemPresenter::BindData(const ItemCollectionItemModelPtr& bound) {
    // If item A takes number 5 and item B takes 6 before A's picture arrives, A's binding then
    // finds 5 against 6 and stops.
    Bind(bound, ++bindingGeneration).Forget();
}

// The model comes by value, so the coroutine's own pointer keeps it alive across the wait.
engine::Task<void> ItemCollectionItemPresenter::Bind(ItemCollectionItemModelPtr bound, std::uint64_t binding) {
    const std::weak_ptr<ItemCollectionItemPresenter> self = weak_from_this();
    model = bound;
    auto* view = View();
    const auto& record = model->QentroItemInventoryData;
    if (view == nullptr || record == nullptr) co_return;
    Init(record->CurrentStatus);
    bool chosen = false;
    // Looks through the chosen items of all categories, so the mark does not depend on the model's
    // own Category.
    for (const auto& [category, item] : inventoryData->CategoryToChosenItem) chosen = chosen || item == record->Id;
    SetActive(view->ChoosedObj, chosen);
    const auto* item = record->ItemBlueprintRecord.get();
    std::shared_ptr<engine::ui::Sprite> sprite;
    try {
        const auto handle = GameAssets->LoadAssetAsync<engine::ui::Sprite>(item != nullptr ? item->ImageAddress : "",
                                                                           true, std::string());
        // If this throws, sprite stays null and the image is given that null below.
        sprite = co_await handle.Task();
    } catch (const std::exception& error) {
        // The loader has logged it; the cell still gets its price and buttons.
        engine::Log::Warning("ItemCollectionItemPresenter: no picture for item " + record->Id + ": " + error.what());
    }
    // The order matters: bindingGeneration is a member and may be read only when self has not
    // expired.
    if (self.expired() || binding != bindingGeneration) co_return;
    view = View();
    if (view == nullptr) co_return;
    if (auto* image = view->ItemImage.TryGet()) image->SetSprite(sprite);
    const auto* shop = record->ShopBlueprintRecord.get();
    // A shop price of 150 becomes the text 150; without a shop record the cell shows 0.
    if (auto* price = view->PriceText.TryGet()) price->SetText(engine::Format("{0}", shop != nullptr ? shop->Price : 0));
    // The cell's view may outlive this presenter: a tap then reaches nothing.
    if (auto* select = view->SelectButton.TryGet()) {
        select->OnClick().Add([self] {
            if (auto alive = self.lock()) alive->OnSelect();
        });
    }
    if (auto* buy = view->BuyItemButton.TryGet()) {
        buy->OnClick().Add([self] {
            if (auto alive = self.lock()) alive->OnBuyItem();
        });
    }
}

void ItemCollectionItemPresenter::OnSelect() {
    if (model != nullptr && model->OnSelected) model->OnSelected(model);
}

void ItemCollectionItemPresenter::OnBuyItem() {
    if (model != nullptr && model->OnBuy) model->OnBuy(model);
}

void ItemCollectionItemPresenter::Init(Status status) {
    // Switches the three status objects off first, so a cell bound earlier with another status
    // does not show two at once.
    Init();
    switch (status) {
    case Status::Owned:
        InitItemOwned();
        return;
    case Status::Unlocked:
        InitItemUnLocked();
        return;
    case Status::Locked:
        InitItemLocked();
        return;
    default:
        // InProgress is what the win screen writes: shown as not yet unlocked, instead of ending
        // the binding half way.
        if (model != nullptr && model->QentroItemInventoryData != nullptr &&
            loggedInProgress.insert(model->QentroItemInventoryData->Id).second) {
            // The insert above succeeds only for an id not yet in the set, so binding the same
            // item again adds no further warning.
            engine::Log::Warning("ItemCollectionItemPresenter: item " + model->QentroItemInventoryData->Id +
                                 " is InProgress, shown as Locked");
        }
        InitItemLocked();
        return;
    }
}

// ChoosedObj is left alone here, because Bind sets it separately.
void ItemCollectionItemPresenter::Init() {
    auto* view = View();
    if (view == nullptr) return;
    SetActive(view->LockedObj, false);
    SetActive(view->OwnedObj, false);
    SetActive(view->UnlockedObj, false);
}

void ItemCollectionItemPresenter::InitItemOwned() {
    if (auto* view = View()) SetActive(view->OwnedObj, true);
}

void ItemCollectionItemPresenter::InitItemUnLocked() {
    if (auto* view = View()) SetActive(view->UnlockedObj, true);
}

void ItemCollectionItemPresenter::InitItemLocked() {
    if (auto* view = View()) SetActive(view->LockedObj, true);
}

void ItemCollectionItemPresenter::Dispose() {
    BaseItemCollectionPresenter::Dispose();
    auto* view = View();
    if (view == nullptr) return;
    // Clear empties the button's whole listener list, not just what this presenter added.
    if (auto* select = view->SelectButton.TryGet()) select->OnClick().Clear();
    if (auto* buy = view->BuyItemButton.TryGet()) buy->OnClick().Clear();
}

ENGINE_REGISTER_TYPE_AS(ItemCollectionItemPresenter, "ItemCollectionItemPresenter",
                        "Qentro.Collection.Elements.ItemCollectionItemPresenter") {
    module.Class<ItemCollectionItemPresenter>(names);
}

} // namespace template_screens::Collection::Elements
