/*
 * Fills a grid cell from its item model: it loads the icon, then writes the price, the button
 * actions and the active state of each button and frame. BindDataItem is the way in and calls
 * SetViewItem, which ends in SetButtonStatusAndBorderStatus. Because the icon load suspends, the
 * cell's binding generation decides whether the result may still be written.
 */
#include "template_screens/collection_new/QentroCollectionItemViewHelper.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/Ref.h"
#include "engine/text/Format.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/Sprite.h"
#include "template/controllers/QentroInventoryDataController.h"

#include <exception>
#include <utility>

namespace template_screens::CollectionNew {

using game_template::QentroItemData;
using game_template::UnlockType;

namespace {
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (auto* live = object.TryGet()) live->SetActive(active);
}
template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
    // A component has its whole scene object switched, so a hidden button also stops showing its
    // children.
    if (auto* live = component.TryGet()) live->GetSceneObject()->SetActive(active);
}
} // namespace

QentroCollectionItemViewHelper::QentroCollectionItemViewHelper(
    std::shared_ptr<foundation::IGameAssets> gameAssets,
    std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController)
    : gameAssets(std::move(gameAssets)), inventoryDataController(std::move(inventoryDataController)) {}

engine::Task<void> QentroCollectionItemViewHelper::BindDataItem(ItemCollectionItemModelPtr model,
                                                                ItemCollectionItemView* view) {
    // Taken before the wait: the local copy can be read afterwards without touching this helper,
    // which may be gone by then.
    const engine::CancellationToken life = lifespan.Token();
    if (view == nullptr || model == nullptr || model->ItemData == nullptr) co_return;
    const engine::Ref<ItemCollectionItemView> cell(view);
    // Numbers this binding. If binding 1 is still loading when binding 2 begins, 1 no longer
    // equals the cell's generation of 2, so the first returns without writing and the second fills
    // the cell.
    const std::uint64_t generation = view->BeginBinding();
    const auto* item = model->ItemBlueprintRecord();
    const auto* shop = model->ShopBlueprintRecord();
    std::shared_ptr<engine::ui::Sprite> sprite;
    try {
        const auto handle = gameAssets->LoadAssetAsync<engine::ui::Sprite>(item != nullptr ? item->ImageAddress : "",
                                                                           true, std::string());
        sprite = co_await handle.Task();
    } catch (const std::exception& error) {
        // A missing picture leaves the icon empty; the cell's price and buttons are still its own.
        engine::Log::Warning("QentroCollectionItemViewHelper: no icon for item " + model->ItemData->Id + ": " +
                             error.what());
    }
    // The order matters: the token is asked first, then whether the cell still exists, and only
    // then is the cell read.
    if (life.IsCancellationRequested() || !cell || !cell->IsLatestBinding(generation)) co_return;
    if (auto* icon = cell->imgIcon.TryGet()) icon->SetSprite(sprite);
    // An item without a shop record shows a price of 0.
    if (auto* price = cell->txtPrice.TryGet()) price->SetText(engine::Format("{0}", shop != nullptr ? shop->Price : 0));
    SetViewItem(model, *cell.TryGet());
    // Only now does IsBindingPending turn false, once the icon, price, actions and looks all
    // belong to the same model.
    cell->EndBinding(generation);
}

void QentroCollectionItemViewHelper::SetViewItem(const ItemCollectionItemModelPtr& model, ItemCollectionItemView& view) {
    // The cell holds the model, not the screen: the screen's callbacks hold it weakly.
    const auto buy = [model] {
        if (model->OnBuyItem) model->OnBuyItem(model);
    };
    // The four ways to buy share one action; the screen tells them apart by the unlock type in the
    // shop record.
    view.OnBuyAds = buy;
    view.OnBuyCoin = buy;
    view.OnBuyDailyReward = buy;
    view.OnBuyLuckySpin = buy;
    view.OnSelect = [model] {
        if (model->OnSelectItem) model->OnSelectItem(model);
    };
    view.OnUse = [model] {
        if (model->OnUseItem) model->OnUseItem(model);
    };
    SetButtonStatusAndBorderStatus(*model, view);
}

// Works the looks out from the model alone. For example, an Unlocked soft-currency item with
// ItemIndex 2, IndexItemUsed 0 and IndexItemSelected 2 shows btnBuyCoin, btnSelect and objChoose,
// while btnUse, objUsed and objNormal are off.
void QentroCollectionItemViewHelper::SetButtonStatusAndBorderStatus(const ItemCollectionItemModel& model,
                                                                    ItemCollectionItemView& view) {
    const QentroItemData::Status status = model.ItemData->CurrentStatus;
    const auto* shop = model.ShopBlueprintRecord();
    const UnlockType unlockType = shop != nullptr ? shop->UnlockType : UnlockType::None;
    const bool unlocked = status == QentroItemData::Status::Unlocked;
    const bool used = model.ItemIndex == model.IndexItemUsed;
    const bool selected = model.ItemIndex == model.IndexItemSelected;
    SetActive(view.btnBuyCoin, unlocked && unlockType == UnlockType::SoftCurrency);
    SetActive(view.imgLockBuyCoin, !IsItemBuyCoinAble(model));
    SetActive(view.btnUse, status == QentroItemData::Status::Owned && !used);
    SetActive(view.btnSelect, status != QentroItemData::Status::Locked);
    SetActive(view.btnBuyAds, unlocked && unlockType == UnlockType::Ads);
    SetActive(view.btnDailyReward, unlocked && unlockType == UnlockType::DailyReward);
    SetActive(view.btnLuckySpin, unlocked && unlockType == UnlockType::LuckySpin);
    SetActive(view.objUsed, used);
    // The used frame wins over the chosen one. A cell that is used but not selected shows both
    // objUsed and objNormal.
    SetActive(view.objChoose, selected && !used);
    SetActive(view.objNormal, !selected);
}

bool QentroCollectionItemViewHelper::IsItemBuyCoinAble(const ItemCollectionItemModel& model) {
    const auto* shop = model.ShopBlueprintRecord();
    // Without a shop record or a currency there is no balance to compare, so the item counts as
    // affordable. Otherwise a balance equal to the price is enough: 100 against 100 passes, 99
    // does not.
    if (shop == nullptr || shop->CurrencyID.empty()) return true;
    return inventoryDataController->GetCurrencyValue(shop->CurrencyID) >= shop->Price;
}

ENGINE_REGISTER_TYPE_AS(QentroCollectionItemViewHelper, "QentroCollectionItemViewHelper",
                        "Qentro.CollectionNew.QentroCollectionItemViewHelper") {
    module.Class<QentroCollectionItemViewHelper>(names);
    engine::di::Injectable<QentroCollectionItemViewHelper>();
}

} // namespace template_screens::CollectionNew
