#pragma once

#include <string>

namespace template_screens {

// What the item-unlock popup offers: the Id of a row of the item table.
struct QentroItemUnlockPopupModel {
    std::string ItemId;
};

} // namespace template_screens
