#pragma once

#include "screens/presenters/IScreenPresenter.h"

#include <memory>

namespace screens {

// A presenter's view object was destroyed.
struct ScreenSelfDestroyedSignal {
    std::shared_ptr<IScreenPresenter> ScreenPresenter;
};

} // namespace screens
