#pragma once

#include <string>

namespace template_screens {

// What the suggest popup shows: a sprite's asset key and a display name.
struct QentroSuggestPopupModel {
    std::string ItemIcon;
    std::string ItemName;
};

} // namespace template_screens
