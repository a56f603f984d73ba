#pragma once

#include "screens/presenters/IScreenPresenter.h"

#include <memory>

namespace screens {

// A screen or popup opened: fired after its status became Opened, before its view's animation.
struct ScreenShowSignal {
    std::shared_ptr<IScreenPresenter> ScreenPresenter;
};

} // namespace screens
