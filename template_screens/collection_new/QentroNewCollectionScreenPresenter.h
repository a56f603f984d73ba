/*
 * Drives a screen that shows items by category and lets the player select, use and unlock them.
 * Its methods share two model lists and one selected index: the bar's buttons come from one list,
 * the items from the other, and the index says which category's items are shown. The virtual
 * methods are the points where a subclass adds or changes behaviour; several are empty here and
 * serve only as hooks. A random draw can go on after the screen closes, so the presenter's life,
 * not the view's, bounds its work.
 */
#pragma once

#include "engine/broker/Subscription.h"
#include "engine/di/Deps.h"
#include "engine/tasks/Task.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "screens/manager/IScreenManager.h"
#include "template/ads/QentroAdServiceWrapper.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/controllers/QentroLevelDataController.h"
#include "template/tables/QentroCategoryItemBlueprint.h"
#include "template/tables/QentroItemBlueprint.h"
#include "template_screens/base/QentroBaseScreenPresenter.h"
#include "template_screens/collection_new/ItemCollectionItemModel.h"
#include "template_screens/collection_new/QentroNewCollectionScreen.h"
#include "template_screens/collection_new/TopButtonItemModel.h"

#include <functional>
#include <memory>
#include <vector>

namespace template_screens::CollectionNew {

// The item collection screen (template "QentroNewCollectionScreen"). Every opening builds the
// models afresh from the item table and the inventory, which holds all item and currency state;
// the screen saves nothing. Rewarded ads here are of the placement "Collection".
class QentroNewCollectionScreenPresenter : public QentroBaseScreenPresenter<QentroNewCollectionScreen> {
public:
    static constexpr const char* placement = "Collection";

    using Dependencies =
        engine::di::Deps<foundation::SignalBus, foundation::ILogService, game_template::QentroAdServiceWrapper,
                         foundation::IGameAssets, screens::IScreenManager, game_template::QentroCategoryItemBlueprint,
                         game_template::QentroItemBlueprint, game_template::QentroInventoryDataController,
                         game_template::QentroLevelDataController>;
    // The parameters match Dependencies type for type and in the same order; keep the two in step
    // when a service is added or removed.
    QentroNewCollectionScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                       std::shared_ptr<foundation::ILogService> logger,
                                       std::shared_ptr<game_template::QentroAdServiceWrapper> adService,
                                       std::shared_ptr<foundation::IGameAssets> gameAssets,
                                       std::shared_ptr<screens::IScreenManager> screenManager,
                                       std::shared_ptr<game_template::QentroCategoryItemBlueprint> categoryItemBlueprint,
                                       std::shared_ptr<game_template::QentroItemBlueprint> itemBlueprint,
                                       std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController,
                                       std::shared_ptr<game_template::QentroLevelDataController> levelDataController);

    void OnViewReady() override;
    // An item row without a shop row, or no category at all: logged, and the opening fails.
    engine::Task<void> BindData() override;
    void Dispose() override;

    // Virtual, so a subclass can give another amount than 500 by overriding this alone.
    virtual int CoinAddAmount() const { return 500; }
    virtual void OnClickAddMoreCoinButton();
    virtual void OnClickUnlockRandomButton();
    virtual void OnRandomItemComplete(const ItemCollectionItemModelPtr&) {}
    virtual engine::Task<void> OnClickHomeButton();
    virtual void RebindModelData() {}
    // The button is taken by value, so a coroutine body holds its own reference and the model
    // stays alive across an await even if the bar's list is rebuilt meanwhile.
    virtual engine::Task<void> OnButtonCategorySelected(TopButtonItemModelPtr button);
    virtual void OnUsedItem(const std::shared_ptr<game_template::QentroItemData>&) {}
    virtual void OnSelectedItem(const std::shared_ptr<game_template::QentroItemData>&) {}
    // Does nothing here, so an item sent this way stays as it is unless a subclass overrides the
    // method.
    virtual void BuyWithDailyReward(const ItemCollectionItemModelPtr&) {}
    virtual void BuyWithLuckySpin(const ItemCollectionItemModelPtr&) {}
    // The callback is taken by value, so it can be kept and run after the caller has returned.
    virtual void BuyWithSoftCurrency(const ItemCollectionItemModelPtr& model, std::function<void()> onFail);

    void PrePareModel();
    engine::Task<void> BindDataCollectionForAdapter();
    void OnSelectItem(const ItemCollectionItemModelPtr& model);
    void OnUseItem(const ItemCollectionItemModelPtr& model);
    // An unlock type outside the handled ones: ArgumentOutOfRangeException, nothing changed.
    void OnBuyItem(const ItemCollectionItemModelPtr& model);
    // Not virtual, unlike the other three BuyWith methods.
    void BuyWithAds(const ItemCollectionItemModelPtr& model);
    // The add-coins reward.
    engine::Task<void> BuyItemCompleted();
    // One unlock step.
    void BuyItemCompleted(const ItemCollectionItemModelPtr& model);

    // Null when no view is live, so the result needs a test before each use.
    QentroNewCollectionScreen* GetView() const { return HasLiveView() ? View() : nullptr; }
    // A reference to the presenter's own list, whose content changes when an opening rebuilds the
    // models; copy it to keep a fixed set.
    const std::vector<ItemCollectionItemModelPtr>& ItemModels() const { return itemCollectionItemModels; }
    const std::vector<TopButtonItemModelPtr>& TopButtonModels() const { return topButtonItemModels; }
    int CurrentSelectedCategoryIndex() const { return currentSelectedCategoryIndex; }
    // The shown category's models, in list order.
    std::vector<ItemCollectionItemModelPtr> CurrentCategoryModels() const;

protected:
    std::shared_ptr<game_template::QentroAdServiceWrapper> adService;
    std::shared_ptr<foundation::IGameAssets> gameAssets;
    std::shared_ptr<screens::IScreenManager> screenManager;
    std::shared_ptr<game_template::QentroCategoryItemBlueprint> categoryItemBlueprint;
    std::shared_ptr<game_template::QentroItemBlueprint> itemBlueprint;
    std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController;
    std::shared_ptr<game_template::QentroLevelDataController> levelDataController;

    // Held by shared pointer: a list copied from here refers to the same models, so a change made
    // through one is seen through the other.
    std::vector<ItemCollectionItemModelPtr> itemCollectionItemModels;
    std::vector<TopButtonItemModelPtr> topButtonItemModels;
    // A position, not a category id: with three categories the valid values are 0 to 2.
    // CategoryModels takes the id instead.
    int currentSelectedCategoryIndex = 0;

private:
    // For callbacks that may run late: locking it gives null once the presenter is gone, and
    // holding it doesn't keep the presenter alive.
    std::weak_ptr<QentroNewCollectionScreenPresenter> WeakSelf();
    std::vector<game_template::QentroCategoryItemRecord> Categories() const;
    std::vector<ItemCollectionItemModelPtr> CategoryModels(const std::string& categoryId) const;
    // The steps of a draw can't count on a live view, since the draw goes on after a close.
    void StartRandomDraw();
    void RefreshGrid();

    // Outlives a close: a draw runs to its end, and only the presenter's end stops it.
    engine::Subscription randomDraw;
};

} // namespace template_screens::CollectionNew
