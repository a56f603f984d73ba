#pragma once

#include "template/data/QentroItemData.h"

#include <functional>
#include <memory>
#include <string>

namespace template_screens::Collection::Base {

// What every cell of the two-tab collection knows of its item.
class BaseItemCollectionModel {
public:
    virtual ~BaseItemCollectionModel() = default;

    // The item's position in the shop table.
    int Index = 0;
    // The inventory's own record, not a copy.
    std::shared_ptr<game_template::QentroItemData> QentroItemInventoryData;
    std::string Category;
    std::function<void()> OnNotEnoughMoney;
};

} // namespace template_screens::Collection::Base
