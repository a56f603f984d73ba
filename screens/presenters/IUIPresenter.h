#pragma once

#include "screens/views/IUIView.h"

namespace screens {

// The presenter half of a view: screens and list items alike.
class IUIPresenter {
public:
    virtual ~IUIPresenter() = default;
    virtual void SetView(IUIView* viewInstance) = 0;
};

} // namespace screens
