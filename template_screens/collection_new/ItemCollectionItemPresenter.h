/*
 * Declares the presenter of one grid cell, which holds no item state of its own: the model comes
 * in through BindData and goes straight to the helper together with the view.
 */
#pragma once

#include "engine/di/Deps.h"
#include "foundation/assets/IGameAssets.h"
#include "screens/adapters/BaseUIItemPresenter.h"
#include "template_screens/collection_new/ItemCollectionItemModel.h"
#include "template_screens/collection_new/ItemCollectionItemView.h"
#include "template_screens/collection_new/QentroCollectionItemViewHelper.h"

#include <memory>

namespace template_screens::CollectionNew {

// An item cell's presenter: the helper does the binding.
class ItemCollectionItemPresenter
    : public screens::BaseUIItemPresenter<ItemCollectionItemView, ItemCollectionItemModelPtr> {
public:
    using Dependencies = engine::di::Deps<foundation::IGameAssets, game_template::QentroInventoryDataController,
                                          QentroCollectionItemViewHelper>;
    // The parameters follow the order of the types in Dependencies; change both together.
    ItemCollectionItemPresenter(std::shared_ptr<foundation::IGameAssets> gameAssets,
                                std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController,
                                std::shared_ptr<QentroCollectionItemViewHelper> collectionItemViewHelper);

    void BindData(const ItemCollectionItemModelPtr& model) override;
    void Dispose() override;

private:
    // Registered as a singleton by CollectionNewInstaller, so anything stored in the helper is
    // shared between cells and must not describe a single one.
    std::shared_ptr<QentroCollectionItemViewHelper> collectionItemViewHelper;
};

} // namespace template_screens::CollectionNew
