#pragma once

#include "template/data/QentroItemData.h"
#include "template/tables/QentroItemBlueprint.h"
#include "template/tables/QentroShopBlueprint.h"

#include <functional>
#include <memory>

namespace template_screens::CollectionNew {

// One item of the collection grid. The screen keeps the models and changes their indexes in
// place; a cell is bound to the shared model, so a refresh shows the change.
class ItemCollectionItemModel {
public:
    using Callback = std::function<void(const std::shared_ptr<ItemCollectionItemModel>&)>;

    int ItemIndex = 0;
    int IndexItemUsed = 0;
    // -1 while the random draw starts.
    int IndexItemSelected = 0;
    // The inventory's own record, not a copy.
    std::shared_ptr<game_template::QentroItemData> ItemData;
    Callback OnSelectItem;
    Callback OnBuyItem;
    Callback OnUseItem;

    const game_template::QentroItemRecord* ItemBlueprintRecord() const {
        return ItemData != nullptr ? ItemData->ItemBlueprintRecord.get() : nullptr;
    }
    const game_template::QentroShopRecord* ShopBlueprintRecord() const {
        return ItemData != nullptr ? ItemData->ShopBlueprintRecord.get() : nullptr;
    }
};

using ItemCollectionItemModelPtr = std::shared_ptr<ItemCollectionItemModel>;

} // namespace template_screens::CollectionNew
