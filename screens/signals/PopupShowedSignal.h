#pragma once

#include "screens/presenters/IScreenPresenter.h"

#include <memory>

namespace screens {

// A popup opened: fired right after ScreenShowSignal.
struct PopupShowedSignal {
    std::shared_ptr<IScreenPresenter> ScreenPresenter;
};

} // namespace screens
