#pragma once

#include "screens/presenters/IScreenPresenter.h"

#include <memory>

namespace screens {

// Binds a presenter to a view already placed in the scene.
struct ManualInitScreenSignal {
    std::shared_ptr<IScreenPresenter> ScreenPresenter;
    bool IncludingBindData = false;
};

} // namespace screens
