/*
 * Passes a grid cell's binding and disposal on to the shared helper, so the look of a cell can
 * change without touching this class.
 */
#include "template_screens/collection_new/ItemCollectionItemPresenter.h"

#include "engine/types/RegisterType.h"
#include "template_screens/collection_new/QentroCollectionItemViewHelper.h"

#include <utility>

namespace template_screens::CollectionNew {

ItemCollectionItemPresenter::ItemCollectionItemPresenter(
    std::shared_ptr<foundation::IGameAssets> gameAssets,
    std::shared_ptr<game_template::QentroInventoryDataController>,
    std::shared_ptr<QentroCollectionItemViewHelper> collectionItemViewHelper)
    : BaseUIItemPresenter(std::move(gameAssets)), collectionItemViewHelper(std::move(collectionItemViewHelper)) {}

// Returns before the icon has loaded, because the task is started and not awaited; the helper
// drops the result if the cell is bound again meanwhile.
void ItemCollectionItemPresenter::BindData(const ItemCollectionItemModelPtr& model) {
    collectionItemViewHelper->BindDataItem(model, View()).Forget();
}

// The helper gets the view first, ahead of the base class's own disposal.
void ItemCollectionItemPresenter::Dispose() {
    collectionItemViewHelper->DisposeItem(View());
    BaseUIItemPresenter::Dispose();
}

ENGINE_REGISTER_TYPE_AS(ItemCollectionItemPresenter, "ItemCollectionItemPresenter",
                        "Qentro.CollectionNew.ItemCollectionItemPresenter") {
    module.Class<ItemCollectionItemPresenter>(names);
}

} // namespace template_screens::CollectionNew
