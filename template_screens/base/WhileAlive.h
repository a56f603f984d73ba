#pragma once

#include "screens/presenters/IScreenPresenter.h"

#include <functional>
#include <memory>

namespace template_screens {

// A callback handed to a service that may call it late (a rewarded ad's completion): it reaches
// the presenter's handler only while the presenter exists.
template <class TPresenter>
std::function<void()> WhileAlive(const std::shared_ptr<screens::IScreenPresenter>& presenter, void (TPresenter::*then)()) {
    return [weak = std::weak_ptr<screens::IScreenPresenter>(presenter), then] {
        if (auto alive = std::dynamic_pointer_cast<TPresenter>(weak.lock())) ((*alive).*then)();
    };
}

} // namespace template_screens
