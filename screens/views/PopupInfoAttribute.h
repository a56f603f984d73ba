#pragma once

#include "screens/views/ScreenInfoAttribute.h"

namespace screens {

// On a popup presenter class. Only IsOverlay is read: an overlay popup lives under the root
// canvas's overlay root. The other two are kept as authored.
struct PopupInfoAttribute : ScreenInfoAttribute {
    PopupInfoAttribute(std::string addressableScreenPath, bool isEnableBlur = false, bool isCloseWhenTapOutside = false,
                       bool isOverlay = false)
        : ScreenInfoAttribute(std::move(addressableScreenPath)),
          IsEnableBlur(isEnableBlur),
          IsCloseWhenTapOutside(isCloseWhenTapOutside),
          IsOverlay(isOverlay) {}

    bool IsEnableBlur;
    bool IsCloseWhenTapOutside;
    bool IsOverlay;
};

} // namespace screens
