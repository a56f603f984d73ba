#pragma once

namespace screens {

// A blurred popup background showed: the screen below hides.
struct PopupBlurBgShowedSignal {
};

} // namespace screens
