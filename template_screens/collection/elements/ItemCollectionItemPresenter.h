#pragma once

#include "engine/di/Deps.h"
#include "engine/tasks/Task.h"
#include "foundation/assets/IGameAssets.h"
#include "template/data/QentroInventoryData.h"
#include "template/data/QentroItemData.h"
#include "template_screens/collection/base/BaseItemCollectionPresenter.h"
#include "template_screens/collection/elements/ItemCollectionItemModel.h"
#include "template_screens/collection/elements/ItemCollectionItemView.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>

namespace template_screens::Collection::Elements {

// A cell of the two-tab collection: the state look of its item, the chosen mark (the item is the
// chosen one of any category), the picture, the price, and the select and buy buttons.
class ItemCollectionItemPresenter
    : public Base::BaseItemCollectionPresenter<ItemCollectionItemView, ItemCollectionItemModelPtr>,
      public std::enable_shared_from_this<ItemCollectionItemPresenter> {
public:
    using Dependencies = engine::di::Deps<foundation::IGameAssets, game_template::QentroInventoryData>;
    ItemCollectionItemPresenter(std::shared_ptr<foundation::IGameAssets> gameAssets,
                                std::shared_ptr<game_template::QentroInventoryData> inventoryData);

    // Starts the binding; the picture loads before the buttons are connected.
    void BindData(const ItemCollectionItemModelPtr& model) override;
    void OnSelect();
    void OnBuyItem();
    // The look of the status. An InProgress record shows the Locked look, logged once per item.
    void Init(game_template::QentroItemData::Status status);
    void Init();
    void InitItemOwned();
    void InitItemUnLocked();
    void InitItemLocked();
    void Dispose() override;

    const ItemCollectionItemModelPtr& Model() const { return model; }

private:
    engine::Task<void> Bind(ItemCollectionItemModelPtr bound, std::uint64_t binding);

    std::shared_ptr<game_template::QentroInventoryData> inventoryData;
    ItemCollectionItemModelPtr model;
    // A later binding of the cell overtakes one still loading its picture.
    std::uint64_t bindingGeneration = 0;
    std::set<std::string> loggedInProgress;
};

} // namespace template_screens::Collection::Elements
