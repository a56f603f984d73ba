/*
 * Holds the models of the collection grid and connects the shop table, the item table and the
 * inventory with the view. OnViewReady wires the screen's buttons, and BindData fills itemLists
 * before it selects the first tab. The grid receives the same model objects, whose callbacks lead
 * to OnBuyItem, OnSelectedItem and OnNotEnoughMoney. Subclasses can add behaviour through the
 * virtual methods with empty bodies.
 */
#pragma once

#include "engine/di/Deps.h"
#include "engine/tasks/Task.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "screens/manager/IScreenManager.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/tables/QentroItemBlueprint.h"
#include "template/tables/QentroShopBlueprint.h"
#include "template_screens/base/QentroBaseScreenPresenter.h"
#include "template_screens/collection/QentroCollectionScreenView.h"
#include "template_screens/collection/elements/ItemCollectionItemModel.h"

#include <memory>
#include <string>
#include <vector>

namespace template_screens::Collection {

// The two-tab collection (template "QentroCollectionScreenView"): the shop's items of the
// category "Item" in a grid under the items tab; the characters tab shows nothing. A buy owns the
// item at once, without payment. Every opening rebuilds the list and shows the characters tab.
class QentroCollectionScreenPresenter : public QentroBaseScreenPresenter<QentroCollectionScreenView> {
public:
    // Must equal the Category text in the item table, because GetItemDataList compares the two and
    // drops every other row.
    static constexpr const char* ItemTab = "Item";
    // No row is compared with this; SelectTabCategory hides the grid for anything but ItemTab.
    static constexpr const char* CharacterTab = "Character";

    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService, screens::IScreenManager,
                                          game_template::QentroShopBlueprint, game_template::QentroItemBlueprint,
                                          game_template::QentroInventoryDataController>;
    // The parameters stand in the order of Dependencies, so change both lists together.
    QentroCollectionScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                    std::shared_ptr<foundation::ILogService> logger,
                                    std::shared_ptr<screens::IScreenManager> screenManager,
                                    std::shared_ptr<game_template::QentroShopBlueprint> shopBlueprint,
                                    std::shared_ptr<game_template::QentroItemBlueprint> itemBlueprint,
                                    std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController);

    void OnViewReady() override;
    // A shop row without an item row: logged, and the opening fails.
    engine::Task<void> BindData() override;

    void GetItemDataList(std::vector<Elements::ItemCollectionItemModelPtr>& list);
    // The tab is taken by value, since a reference could dangle once the coroutine has suspended.
    engine::Task<void> SelectTabCategory(std::string tab);
    virtual void OnNotEnoughMoney() {}
    void OnBuyItem(const Elements::ItemCollectionItemModelPtr& model);
    void OnSelectedItem(const Elements::ItemCollectionItemModelPtr& model);
    void OnClickItem();
    void ConfigBtnStatus(bool isCharacterActive, bool isItemActive);
    void OnClickCharacters();
    void OnClickHome();
    virtual void OnClickWatchAds() {}

    // Gives null once the view is gone, so callers must check the result.
    QentroCollectionScreenView* GetView() const { return HasLiveView() ? View() : nullptr; }
    // The next BindData clears and refills this same vector, so do not keep iterators into it.
    const std::vector<Elements::ItemCollectionItemModelPtr>& ItemLists() const { return itemLists; }

protected:
    std::shared_ptr<screens::IScreenManager> screenManager;
    std::shared_ptr<game_template::QentroShopBlueprint> shopBlueprint;
    std::shared_ptr<game_template::QentroItemBlueprint> itemBlueprint;
    std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController;
    std::vector<Elements::ItemCollectionItemModelPtr> itemLists;

private:
    std::weak_ptr<QentroCollectionScreenPresenter> WeakSelf();
    void RefreshGrid();
};

} // namespace template_screens::Collection
