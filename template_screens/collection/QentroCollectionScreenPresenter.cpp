/*
 * Turns shop rows into grid cells and answers the buttons of the collection screen. BindData
 * rebuilds itemLists, SelectTabCategory hands that list to the grid, and the callbacks set in
 * GetItemDataList bring a cell's tap back here. A purchase changes the shared inventory record and
 * then refreshes the grid, so the cells can read the new status. Tab loading runs as unawaited
 * tasks, so the code that resumes after a wait first checks that the presenter and its view are
 * still there.
 */
#include "template_screens/collection/QentroCollectionScreenPresenter.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "screens/views/ScreenInfoAttribute.h"
#include "template_screens/base/PresenterByName.h"

#include <exception>
#include <utility>

namespace template_screens::Collection {

using Elements::ItemCollectionItemModel;
using Elements::ItemCollectionItemModelPtr;
using game_template::QentroItemData;

namespace {
// Given as a string, so the home button can open that presenter without this class including its
// header.
constexpr const char* kHomeSimpleScreenPresenter = "QentroHomeSimpleScreenPresenter";
} // namespace

QentroCollectionScreenPresenter::QentroCollectionScreenPresenter(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ILogService> logger,
    std::shared_ptr<screens::IScreenManager> screenManager, std::shared_ptr<game_template::QentroShopBlueprint> shopBlueprint,
    std::shared_ptr<game_template::QentroItemBlueprint> itemBlueprint,
    std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController)
    : QentroBaseScreenPresenter(std::move(signalBus), std::move(logger)), screenManager(std::move(screenManager)),
      shopBlueprint(std::move(shopBlueprint)), itemBlueprint(std::move(itemBlueprint)),
      inventoryDataController(std::move(inventoryDataController)) {}

// shared_from_this yields the base's pointer type, hence the cast. It works only once a shared_ptr
// owns the presenter, so do not call this from the constructor.
std::weak_ptr<QentroCollectionScreenPresenter> QentroCollectionScreenPresenter::WeakSelf() {
    return std::dynamic_pointer_cast<QentroCollectionScreenPresenter>(shared_from_this());
}

void QentroCollectionScreenPresenter::OnViewReady() {
    QentroBaseScreenPresenter::OnViewReady();
    auto* view = View();
    // The view may outlive this presenter: a tap then reaches nothing.
    const auto connect = [weak = WeakSelf()](engine::ui::Button* button, void (QentroCollectionScreenPresenter::*handler)()) {
        button->OnClick().Add([weak, handler] {
            if (auto self = weak.lock()) ((*self).*handler)();
        });
    };
    // The wiring does not belong in BindData, which runs at each opening and would add one more
    // listener every time.
    connect(view->HomeButton.Get(), &QentroCollectionScreenPresenter::OnClickHome);
    connect(view->WatchAdsButton.Get(), &QentroCollectionScreenPresenter::OnClickWatchAds);
    connect(view->CharactersButton.Get()->Button(), &QentroCollectionScreenPresenter::OnClickCharacters);
    connect(view->ItemsButton.Get()->Button(), &QentroCollectionScreenPresenter::OnClickItem);
}

engine::Task<void> QentroCollectionScreenPresenter::BindData() {
    try {
        GetItemDataList(itemLists);
    } catch (const std::exception& error) {
        Logger()->Error(std::string("QentroCollectionScreenPresenter: ") + error.what());
        throw;
    }
    // For CharacterTab the coroutine meets no co_await and only hides the grid, so the list waits
    // in itemLists until the items tab is chosen.
    SelectTabCategory(CharacterTab).Forget();
    co_return;
}

void QentroCollectionScreenPresenter::GetItemDataList(std::vector<ItemCollectionItemModelPtr>& list) {
    list.clear();
    const auto weak = WeakSelf();
    int index = -1;
    for (const auto& [id, shop] : *shopBlueprint) {
        // Raised before the filter, so skipped rows count too: with rows of the categories
        // Character, Item, Item the two models get 1 and 2.
        ++index;
        // A shop row the item table lacks: the table's missing-id error.
        if (itemBlueprint->GetDataById(shop.Id).Category != ItemTab) continue;
        auto model = std::make_shared<ItemCollectionItemModel>();
        model->Index = index;
        model->QentroItemInventoryData = inventoryDataController->GetItemData(shop.Id, QentroItemData::Status::Locked);
        model->Category = ItemTab;
        // A strong capture would close a ring, presenter to itemLists to model to callback to
        // presenter, and none of them would be freed.
        model->OnBuy = [weak](const ItemCollectionItemModelPtr& m) {
            if (auto self = weak.lock()) self->OnBuyItem(m);
        };
        model->OnSelected = [weak](const ItemCollectionItemModelPtr& m) {
            if (auto self = weak.lock()) self->OnSelectedItem(m);
        };
        model->OnNotEnoughMoney = [weak] {
            if (auto self = weak.lock()) self->OnNotEnoughMoney();
        };
        list.push_back(std::move(model));
    }
}

engine::Task<void> QentroCollectionScreenPresenter::SelectTabCategory(std::string tab) {
    const auto weak = WeakSelf();
    auto* grid = View()->ItemCollectionAdapter.Get();
    const bool items = tab == ItemTab;
    if (items) {
        // The grid makes its cells only once it has started, which it does while shown.
        grid->GetSceneObject()->SetActive(true);
        co_await grid->InitItemAdapter(itemLists);
        // During the wait the presenter may have been destroyed or the view closed; weak is tested
        // first because HasLiveView needs a living object.
        if (weak.expired() || !HasLiveView()) co_return;
    }
    // The grid is fetched anew, as the pointer taken before the wait may be stale.
    if (auto* live = View()->ItemCollectionAdapter.TryGet()) live->GetSceneObject()->SetActive(items);
}

void QentroCollectionScreenPresenter::OnClickCharacters() {
    SelectTabCategory(CharacterTab).Forget();
    ConfigBtnStatus(true, false);
}

void QentroCollectionScreenPresenter::OnClickItem() {
    SelectTabCategory(ItemTab).Forget();
    // Does not wait for the grid, so the tab buttons change while the items may still be loading.
    ConfigBtnStatus(false, true);
}

void QentroCollectionScreenPresenter::ConfigBtnStatus(bool isCharacterActive, bool isItemActive) {
    View()->CharactersButton.Get()->SetOnOff(isCharacterActive);
    View()->ItemsButton.Get()->SetOnOff(isItemActive);
}

void QentroCollectionScreenPresenter::OnClickHome() { OpenPresenterByName(*screenManager, kHomeSimpleScreenPresenter).Forget(); }

void QentroCollectionScreenPresenter::OnBuyItem(const ItemCollectionItemModelPtr& model) {
    const auto& record = model->QentroItemInventoryData;
    // The cells read this same record, so it must be Owned before RefreshGrid; the controller is
    // also told, by id.
    record->CurrentStatus = QentroItemData::Status::Owned;
    inventoryDataController->UpdateStatusItemData(record->Id, QentroItemData::Status::Owned);
    RefreshGrid();
}

void QentroCollectionScreenPresenter::OnSelectedItem(const ItemCollectionItemModelPtr&) { RefreshGrid(); }

void QentroCollectionScreenPresenter::RefreshGrid() {
    if (!HasLiveView()) return;
    if (auto* grid = View()->ItemCollectionAdapter.TryGet()) grid->Refresh(false, false);
}

ENGINE_REGISTER_TYPE_AS(QentroCollectionScreenPresenter, "QentroCollectionScreenPresenter",
                        "Qentro.Collection.QentroCollectionScreenPresenter") {
    module.Class<QentroCollectionScreenPresenter>(names).Attribute(
        screens::ScreenInfoAttribute("QentroCollectionScreenView"));
    engine::di::Injectable<QentroCollectionScreenPresenter>();
}

} // namespace template_screens::Collection
