#pragma once

#include "template_screens/collection/base/BaseItemCollectionModel.h"

#include <functional>
#include <memory>

namespace template_screens::Collection::Elements {

// A cell's model: the item and what its select and buy buttons call.
class ItemCollectionItemModel : public Base::BaseItemCollectionModel {
public:
    using Callback = std::function<void(const std::shared_ptr<ItemCollectionItemModel>&)>;

    Callback OnSelected;
    Callback OnBuy;
};

using ItemCollectionItemModelPtr = std::shared_ptr<ItemCollectionItemModel>;

} // namespace template_screens::Collection::Elements
