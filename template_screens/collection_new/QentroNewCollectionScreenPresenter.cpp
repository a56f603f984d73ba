/*
 * Runs the item collection screen: it builds one shared model per listed item, groups the models
 * by category and turns taps into selecting, using, buying or drawing an item. BindData runs
 * PrePareModel before BindDataCollectionForAdapter, which numbers those models, and then shows the
 * first category. Later actions change the models in place and RefreshGrid draws them again.
 * Purchases by coins, by ad and by random draw meet in BuyItemCompleted, which hands the owned
 * item to OnUseItem. Callbacks reach the presenter through a weak pointer, since it may be gone
 * when they run.
 */
#include "template_screens/collection_new/QentroNewCollectionScreenPresenter.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Format.h"
#include "engine/types/RegisterType.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Sprite.h"
#include "screens/manager/IScreenManager.h"
#include "screens/views/ScreenInfoAttribute.h"
#include "template/ads/QentroAdServiceWrapper.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/controllers/QentroLevelDataController.h"
#include "template/tables/QentroCategoryItemBlueprint.h"
#include "template/utilities/QentroExtension.h"
#include "template_screens/base/PresenterByName.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

namespace template_screens::CollectionNew {

using game_template::QentroItemData;
using game_template::UnlockType;

namespace {
// Passed to OpenPresenterByName as text, so the compiler does not notice when that presenter is
// renamed.
constexpr const char* kHomeTapToPlayScreenPresenter = "QentroHomeTapToPlayScreenPresenter";
} // namespace

QentroNewCollectionScreenPresenter::QentroNewCollectionScreenPresenter(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ILogService> logger,
    std::shared_ptr<game_template::QentroAdServiceWrapper> adService, std::shared_ptr<foundation::IGameAssets> gameAssets,
    std::shared_ptr<screens::IScreenManager> screenManager,
    std::shared_ptr<game_template::QentroCategoryItemBlueprint> categoryItemBlueprint,
    std::shared_ptr<game_template::QentroItemBlueprint> itemBlueprint,
    std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController,
    std::shared_ptr<game_template::QentroLevelDataController> levelDataController)
    : QentroBaseScreenPresenter(std::move(signalBus), std::move(logger)), adService(std::move(adService)),
      gameAssets(std::move(gameAssets)), screenManager(std::move(screenManager)),
      categoryItemBlueprint(std::move(categoryItemBlueprint)), itemBlueprint(std::move(itemBlueprint)),
      inventoryDataController(std::move(inventoryDataController)), levelDataController(std::move(levelDataController)) {}

// Needs the presenter to be owned by a shared_ptr already, so it cannot be called from the
// constructor. The cast brings the base class's pointer back to this type.
std::weak_ptr<QentroNewCollectionScreenPresenter> QentroNewCollectionScreenPresenter::WeakSelf() {
    return std::dynamic_pointer_cast<QentroNewCollectionScreenPresenter>(shared_from_this());
}

// Adds one click handler to each of the three screen buttons. Add appends, so a second call for
// the same view would make a single tap act twice. The buttons are used without a null check and
// must be set on the view.
void QentroNewCollectionScreenPresenter::OnViewReady() {
    QentroBaseScreenPresenter::OnViewReady();
    auto* view = View();
    // The view may outlive this presenter: a tap then reaches nothing.
    const auto weak = WeakSelf();
    view->btnHome.Get()->OnClick().Add([weak] {
        if (auto self = weak.lock()) self->OnClickHomeButton().Forget();
    });
    view->btnUnlockRandom.Get()->OnClick().Add([weak] {
        if (auto self = weak.lock()) self->OnClickUnlockRandomButton();
    });
    view->btnAddMoreCoin.Get()->OnClick().Add([weak] {
        if (auto self = weak.lock()) self->OnClickAddMoreCoinButton();
    });
}

// Rebuilds the models and shows the first category. An empty category table or a failure in
// PrePareModel is logged and then thrown on to whoever awaits the task, and nothing is shown.
engine::Task<void> QentroNewCollectionScreenPresenter::BindData() {
    const auto weak = WeakSelf();
    if (categoryItemBlueprint->Count() == 0) {
        Logger()->Log("QentroNewCollectionScreenPresenter: the category table is empty, nothing to show.",
                      foundation::LogLevel::ERROR);
        throw engine::InvalidOperationException("The collection has no category to show.");
    }
    itemCollectionItemModels.clear();
    try {
        PrePareModel();
    } catch (const std::exception& error) {
        Logger()->Log(std::string("QentroNewCollectionScreenPresenter: ") + error.what(), foundation::LogLevel::ERROR);
        throw;
    }
    co_await BindDataCollectionForAdapter();
    // The presenter may have been released during the wait, so its members are read only after
    // this lock. Holding self also keeps it alive while the first category is being shown.
    const auto self = weak.lock();
    if (self == nullptr || topButtonItemModels.empty()) co_return;
    co_await OnButtonCategorySelected(topButtonItemModels.front());
}

void QentroNewCollectionScreenPresenter::Dispose() { QentroBaseScreenPresenter::Dispose(); }

// Copies the rows in the table's own order. That order gives currentSelectedCategoryIndex and the
// Index of each top button their meaning, and the copies stay valid while a coroutine waits.
std::vector<game_template::QentroCategoryItemRecord> QentroNewCollectionScreenPresenter::Categories() const {
    std::vector<game_template::QentroCategoryItemRecord> rows;
    for (const auto& [id, row] : *categoryItemBlueprint) rows.push_back(row);
    return rows;
}

// Returns the shared models themselves, in the order of itemCollectionItemModels. Since that order
// is also used for numbering, a model's place in the result equals its ItemIndex. Models without
// an item blueprint record belong to no category and are left out.
std::vector<ItemCollectionItemModelPtr> QentroNewCollectionScreenPresenter::CategoryModels(const std::string& categoryId) const {
    std::vector<ItemCollectionItemModelPtr> models;
    for (const auto& model : itemCollectionItemModels) {
        const auto* item = model->ItemBlueprintRecord();
        if (item != nullptr && item->Category == categoryId) models.push_back(model);
    }
    return models;
}

// Gives an empty list when the index lies outside the category table, so callers can loop over the
// result without a check of their own.
std::vector<ItemCollectionItemModelPtr> QentroNewCollectionScreenPresenter::CurrentCategoryModels() const {
    const auto categories = Categories();
    if (currentSelectedCategoryIndex < 0 || currentSelectedCategoryIndex >= static_cast<int>(categories.size())) return {};
    return CategoryModels(categories[static_cast<std::size_t>(currentSelectedCategoryIndex)].Id);
}

// Builds the list of models from the item table and attaches the screen's callbacks, which hold
// the presenter weakly. The indexes are still at their defaults here and get their values in
// BindDataCollectionForAdapter.
void QentroNewCollectionScreenPresenter::PrePareModel() {
    itemCollectionItemModels.clear();
    const auto unlockedFeature = static_cast<int>(levelDataController->UnlockedFeature());
    const auto weak = WeakSelf();
    for (const auto& [id, row] : *itemBlueprint) {
        // Every row gets its record, listed or not; a new one starts Unlocked.
        auto record = inventoryDataController->GetItemData(id, QentroItemData::Status::Unlocked);
        const auto* shop = record->ShopBlueprintRecord.get();
        // The unlock types are tested as bits: an item is listed only if its type shares a bit
        // with the unlocked features. With a mask of 5, a type of 4 stays (5 & 4 = 4) and a type
        // of 2 is skipped (5 & 2 = 0).
        if (shop == nullptr || (unlockedFeature & static_cast<int>(shop->UnlockType)) == 0) continue;
        auto model = std::make_shared<ItemCollectionItemModel>();
        model->ItemData = std::move(record);
        model->OnSelectItem = [weak](const ItemCollectionItemModelPtr& m) {
            if (auto self = weak.lock()) self->OnSelectItem(m);
        };
        model->OnUseItem = [weak](const ItemCollectionItemModelPtr& m) {
            if (auto self = weak.lock()) self->OnUseItem(m);
        };
        // A click ends here: what a buy refuses is logged, never thrown into the input loop.
        model->OnBuyItem = [weak](const ItemCollectionItemModelPtr& m) {
            auto self = weak.lock();
            if (self == nullptr) return;
            try {
                self->OnBuyItem(m);
            } catch (const std::exception& error) {
                self->Logger()->Log("QentroNewCollectionScreenPresenter: buying " + m->ItemData->Id + " failed: " +
                                        error.what(),
                                    foundation::LogLevel::ERROR);
            }
        };
        itemCollectionItemModels.push_back(std::move(model));
    }
}

// Creates the category buttons, then numbers the items inside each category, and last hands the
// buttons to the top bar. Icons load one after another, so the buttons keep the order of the
// categories.
engine::Task<void> QentroNewCollectionScreenPresenter::BindDataCollectionForAdapter() {
    const auto weak = WeakSelf();
    currentSelectedCategoryIndex = 0;
    topButtonItemModels.clear();
    const auto categories = Categories();
    int counter = 0;
    for (const auto& row : categories) {
        std::shared_ptr<engine::ui::Sprite> icon;
        try {
            const auto handle = gameAssets->LoadAssetAsync<engine::ui::Sprite>(row.Icon, true, std::string());
            icon = co_await handle.Task();
        } catch (const std::exception& error) {
            // The button shows its title without an icon.
            if (auto self = weak.lock()) {
                self->Logger()->Log("QentroNewCollectionScreenPresenter: no icon for category " + row.Id + ": " +
                                        error.what(),
                                    foundation::LogLevel::WARNING);
            }
        }
        // Checked after each icon, because the next lines and the next turn of the loop use
        // members of the presenter.
        if (weak.expired()) co_return;
        auto button = std::make_shared<TopButtonItemModel>();
        button->Index = counter++;
        button->SelectedIndex = currentSelectedCategoryIndex;
        button->Title = row.Title;
        button->Icon = std::move(icon);
        button->OnSelected = [weak](const TopButtonItemModelPtr& selected) {
            if (auto self = weak.lock()) self->OnButtonCategorySelected(selected).Forget();
        };
        topButtonItemModels.push_back(std::move(button));
    }
    for (const auto& row : categories) {
        const auto models = CategoryModels(row.Id);
        const std::optional<std::string> chosen = inventoryDataController->GetCurrentItemSelected(row.Id);
        // Stays 0 when the category has no stored choice or the chosen item is not listed, so the
        // first model then counts as the used one.
        int used = 0;
        for (std::size_t r = 0; r < models.size(); ++r) {
            if (chosen && models[r]->ItemData->Id == *chosen) {
                used = static_cast<int>(r);
                break;
            }
        }
        // Each model gets its own place and the common used and selected places. With items a, b,
        // c and b chosen, the ItemIndex values are 0, 1, 2 and the other two fields are 1 in all
        // three, so only b matches.
        for (std::size_t r = 0; r < models.size(); ++r) {
            models[r]->ItemIndex = static_cast<int>(r);
            models[r]->IndexItemUsed = used;
            models[r]->IndexItemSelected = used;
        }
    }
    RebindModelData();
    co_await View()->topButtonBarAdapter.Get()->InitItemAdapter(topButtonItemModels);
}

// Shows the category of the tapped button. The button is taken by value, so its model lives as
// long as this coroutine, even if the list of buttons is rebuilt during the wait.
engine::Task<void> QentroNewCollectionScreenPresenter::OnButtonCategorySelected(TopButtonItemModelPtr button) {
    const auto weak = WeakSelf();
    currentSelectedCategoryIndex = button->Index;
    // The top buttons compare nothing among themselves; each carries the selected index, so all of
    // them must be updated together.
    for (const auto& model : topButtonItemModels) model->SelectedIndex = currentSelectedCategoryIndex;
    const auto models = CurrentCategoryModels();
    co_await View()->itemCollectionGridAdapter.Get()->InitItemAdapter(models);
    const auto self = weak.lock();
    // The grid has been awaited, so both the presenter and its view must be checked again before
    // the bar and the random button are touched.
    if (self == nullptr || !HasLiveView()) co_return;
    View()->topButtonBarAdapter.Get()->Refresh(false, false);
    const bool anyWithoutRecord = std::any_of(models.begin(), models.end(), [this](const ItemCollectionItemModelPtr& m) {
        return !inventoryDataController->HasItem(m->ItemData->Id);
    });
    // The random button shows while at least one listed item of the category has no inventory
    // record, the same test StartRandomDraw uses to pick its candidates.
    View()->btnUnlockRandom.Get()->GetSceneObject()->SetActive(anyWithoutRecord);
}

// Draws the cells again from the models changed in place. Without a live view it does nothing, so
// late callbacks may call it too.
void QentroNewCollectionScreenPresenter::RefreshGrid() {
    if (!HasLiveView()) return;
    if (auto* grid = View()->itemCollectionGridAdapter.TryGet()) grid->Refresh(false, false);
}

void QentroNewCollectionScreenPresenter::OnSelectItem(const ItemCollectionItemModelPtr& model) {
    // The place is written to the whole category, not just the tapped model: the cell selected
    // before loses its mark only because its own copy of the index changes as well.
    for (const auto& m : CurrentCategoryModels()) m->IndexItemSelected = model->ItemIndex;
    OnSelectedItem(model->ItemData);
    RefreshGrid();
}

// Puts an owned item to use. Ownership is read from the inventory by id, and if the record is
// absent or has another status the method returns before any index changes.
void QentroNewCollectionScreenPresenter::OnUseItem(const ItemCollectionItemModelPtr& model) {
    std::shared_ptr<QentroItemData> record;
    if (!inventoryDataController->TryGetItemData(model->ItemData->Id, record) || record == nullptr ||
        record->CurrentStatus != QentroItemData::Status::Owned) {
        return;
    }
    // The used item also becomes the selected one. With ItemIndex 2 both fields are 2 throughout
    // the category, so that cell shows the used frame and neither of the other two.
    for (const auto& m : CurrentCategoryModels()) m->IndexItemUsed = m->IndexItemSelected = model->ItemIndex;
    const auto categories = Categories();
    if (currentSelectedCategoryIndex >= 0 && currentSelectedCategoryIndex < static_cast<int>(categories.size())) {
        // Stored under the category's id, so each category keeps its own choice;
        // BindDataCollectionForAdapter looks choices up by the same id.
        inventoryDataController->UpdateCurrentSelectedItem(
            categories[static_cast<std::size_t>(currentSelectedCategoryIndex)].Id, model->ItemData->Id);
    }
    OnUsedItem(model->ItemData);
    RefreshGrid();
}

// Sends a purchase down the path of the item's unlock type. A missing shop record counts as None,
// and the types that cannot be bought here return without a message.
void QentroNewCollectionScreenPresenter::OnBuyItem(const ItemCollectionItemModelPtr& model) {
    const auto* shop = model->ShopBlueprintRecord();
    const int unlockType = static_cast<int>(shop != nullptr ? shop->UnlockType : UnlockType::None);
    switch (unlockType) {
    case static_cast<int>(UnlockType::None):
    case static_cast<int>(UnlockType::Progression):
    case static_cast<int>(UnlockType::Gift):
    case static_cast<int>(UnlockType::All):
        return;
    case static_cast<int>(UnlockType::SoftCurrency):
        BuyWithSoftCurrency(model, {});
        return;
    case static_cast<int>(UnlockType::Ads):
        BuyWithAds(model);
        return;
    case static_cast<int>(UnlockType::DailyReward):
        BuyWithDailyReward(model);
        return;
    case static_cast<int>(UnlockType::LuckySpin):
        BuyWithLuckySpin(model);
        return;
    default:
        // Reached by a value that is not one of the listed types, such as several flags combined.
        // The OnBuyItem callback made in PrePareModel catches and logs it.
        throw engine::ArgumentOutOfRangeException("UnlockType", std::to_string(unlockType));
    }
}

// Pays for the item from the balance of its shop currency and completes the purchase. onFail may
// be empty; it runs only when the payment does not go through, not on the two early returns.
void QentroNewCollectionScreenPresenter::BuyWithSoftCurrency(const ItemCollectionItemModelPtr& model,
                                                             std::function<void()> onFail) {
    const auto* shop = model->ShopBlueprintRecord();
    if (shop == nullptr) return;
    // A second tap before the cell is drawn again finds it owned and pays nothing more.
    if (model->ItemData->CurrentStatus == QentroItemData::Status::Owned) return;
    const int balance = inventoryDataController->GetCurrencyValue(shop->CurrencyID);
    // Paid here, before returning, so a second tap meets the lowered balance.
    if (balance < shop->Price || !inventoryDataController->PayCurrency(shop->Price, shop->CurrencyID)) {
        Logger()->Log(engine::Format("Not Enough {0}\nCurrent: {1}, Needed: {2}", shop->CurrencyID, balance, shop->Price),
                      foundation::LogLevel::LOG);
        if (onFail) onFail();
        return;
    }
    BuyItemCompleted(model);
}

// The callback keeps the model alive until the ad ends but not the presenter; if the screen has
// gone by then, the reward has no effect.
void QentroNewCollectionScreenPresenter::BuyWithAds(const ItemCollectionItemModelPtr& model) {
    const auto weak = WeakSelf();
    adService->ShowRewardedAd(placement, [weak, model] {
        if (auto self = weak.lock()) self->BuyItemCompleted(model);
    });
}

// Counts one step towards owning the item. With RemainingAdsProgress at 3, a call lowers it to 2
// and stops; at 1 it reaches 0, the record becomes owned and OnUseItem puts it to use. Ownership
// has to be set first, because OnUseItem turns away anything not Owned.
void QentroNewCollectionScreenPresenter::BuyItemCompleted(const ItemCollectionItemModelPtr& model) {
    const auto& record = model->ItemData;
    record->RemainingAdsProgress -= 1;
    if (record->RemainingAdsProgress > 0) return;
    inventoryDataController->SetOwnedItemData(record, true);
    OnUseItem(model);
}

void QentroNewCollectionScreenPresenter::OnClickAddMoreCoinButton() {
    const auto weak = WeakSelf();
    adService->ShowRewardedAd(placement, [weak] {
        if (auto self = weak.lock()) self->BuyItemCompleted().Forget();
    });
}

// Adds the coins earned by an ad, with the add-coins button as the starting point. If the view or
// the button is gone, start stays empty and the coins are added all the same.
engine::Task<void> QentroNewCollectionScreenPresenter::BuyItemCompleted() {
    const auto weak = WeakSelf();
    engine::Ref<engine::RectTransform> start;
    if (HasLiveView()) {
        if (auto* button = View()->btnAddMoreCoin.TryGet()) start = button->GetSceneObject()->GetComponent<engine::RectTransform>();
    }
    auto add = inventoryDataController->AddCurrency(CoinAddAmount(), game_template::QentroInventoryDataController::DefaultSoftCurrencyID,
                                                    start);
    co_await add;
    // The coin-lock marks follow the new balance.
    if (auto self = weak.lock()) self->RefreshGrid();
}

void QentroNewCollectionScreenPresenter::OnClickUnlockRandomButton() {
    const auto weak = WeakSelf();
    adService->ShowRewardedAd(placement, [weak] {
        if (auto self = weak.lock()) self->StartRandomDraw();
    });
}

// Draws one item of the current category at random among those without an inventory record, then
// completes it like a purchase.
void QentroNewCollectionScreenPresenter::StartRandomDraw() {
    // Input is off for the draw and back on however the draw ends: at its end, on a failure or
    // a stop (the lock goes with the draw's callbacks), or at once when there is nothing to draw.
    auto lock = std::make_shared<engine::ui::EventSystem::InputLock>();
    if (auto* events = engine::ui::EventSystem::Current()) *lock = events->AcquireInputLock();
    std::vector<ItemCollectionItemModelPtr> candidates;
    for (const auto& model : CurrentCategoryModels()) {
        if (!inventoryDataController->HasItem(model->ItemData->Id)) candidates.push_back(model);
    }
    // No ItemIndex is ever -1, so this clears the selected mark in every category until the draw
    // picks its first item.
    for (const auto& model : itemCollectionItemModels) model->IndexItemSelected = -1;
    if (candidates.empty()) {
        Logger()->Log("QentroNewCollectionScreenPresenter: every item of the category is recorded, nothing to draw.",
                      foundation::LogLevel::WARNING);
        return;
    }
    const auto weak = WeakSelf();
    // A single candidate leaves nothing to choose between, so it gets 0.3; two or more get 3.0.
    const float cooldown = candidates.size() == 1 ? 0.3f : 3.0f;
    randomDraw = game_template::QentroExtension::GachaItemWithTimer<ItemCollectionItemModelPtr>(
        candidates,
        [weak, lock, candidates](const ItemCollectionItemModelPtr& final) {
            // Moved into a local, the lock lasts until this callback is left by any path, so input
            // comes back only after the drawn item has been completed.
            const engine::ui::EventSystem::InputLock release = std::move(*lock);
            for (const auto& model : candidates) model->IndexItemSelected = final->ItemIndex;
            auto self = weak.lock();
            if (self == nullptr) return;
            self->OnRandomItemComplete(final);
            self->BuyItemCompleted(final);
        },
        [weak, candidates](const ItemCollectionItemModelPtr& picked) {
            // Only the candidates follow the pick. The other models of the category keep -1, so
            // the one cell marked as selected is the picked one.
            for (const auto& model : candidates) model->IndexItemSelected = picked->ItemIndex;
            if (auto self = weak.lock()) self->RefreshGrid();
        },
        cooldown, 0.1f, -1);
}

engine::Task<void> QentroNewCollectionScreenPresenter::OnClickHomeButton() {
    // A copy held by the coroutine keeps the manager alive while the next screen opens, even if
    // this presenter is released on the way.
    const std::shared_ptr<screens::IScreenManager> manager = screenManager;
    co_await OpenPresenterByName(*manager, kHomeTapToPlayScreenPresenter);
}

// The screen attribute names the view by text, the same text the view is registered under, so a
// rename has to be made in both places.
ENGINE_REGISTER_TYPE_AS(QentroNewCollectionScreenPresenter, "QentroNewCollectionScreenPresenter",
                        "Qentro.CollectionNew.QentroNewCollectionScreenPresenter") {
    module.Class<QentroNewCollectionScreenPresenter>(names).Attribute(
        screens::ScreenInfoAttribute("QentroNewCollectionScreen"));
    engine::di::Injectable<QentroNewCollectionScreenPresenter>();
}

} // namespace template_screens::CollectionNew
