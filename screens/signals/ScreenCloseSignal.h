#pragma once

#include "screens/presenters/IScreenPresenter.h"

#include <memory>

namespace screens {

// A screen or popup closed: fired after its view's close animation.
struct ScreenCloseSignal {
    std::shared_ptr<IScreenPresenter> ScreenPresenter;
};

} // namespace screens
