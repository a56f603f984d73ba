#pragma once

#include "screens/presenters/IScreenPresenter.h"

#include <memory>

namespace screens {

// A popup closed (before ScreenCloseSignal) or was hidden.
struct PopupHiddenSignal {
    std::shared_ptr<IScreenPresenter> ScreenPresenter;
};

} // namespace screens
