#pragma once

#include "engine/di/Deps.h"
#include "engine/tasks/Lifespan.h"
#include "engine/tasks/Task.h"
#include "foundation/assets/IGameAssets.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template_screens/collection_new/ItemCollectionItemModel.h"
#include "template_screens/collection_new/ItemCollectionItemView.h"

#include <memory>

namespace template_screens::CollectionNew {

// How an item cell looks for its item's status and unlock type. A game replaces it by
// registering a subclass; the template registers this class as itself.
class QentroCollectionItemViewHelper {
public:
    using Dependencies = engine::di::Deps<foundation::IGameAssets, game_template::QentroInventoryDataController>;
    QentroCollectionItemViewHelper(std::shared_ptr<foundation::IGameAssets> gameAssets,
                                   std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController);
    virtual ~QentroCollectionItemViewHelper() = default;

    // Loads the icon, then writes price, actions and looks; a binding overtaken by a newer one of
    // the same cell while its icon loads writes nothing.
    virtual engine::Task<void> BindDataItem(ItemCollectionItemModelPtr model, ItemCollectionItemView* view);
    virtual void DisposeItem(ItemCollectionItemView*) {}
    virtual void SetViewItem(const ItemCollectionItemModelPtr& model, ItemCollectionItemView& view);
    virtual void SetButtonStatusAndBorderStatus(const ItemCollectionItemModel& model, ItemCollectionItemView& view);
    virtual bool IsItemBuyCoinAble(const ItemCollectionItemModel& model);

protected:
    std::shared_ptr<foundation::IGameAssets> gameAssets;
    std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController;
    engine::Lifespan lifespan;
};

} // namespace template_screens::CollectionNew
