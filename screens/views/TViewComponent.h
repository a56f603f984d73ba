#pragma once

#include "engine/scene/Component.h"
#include "screens/views/IUIView.h"

namespace screens {

// A plain component that is a view: the base of list-item views.
class TViewComponent : public engine::Component, public IUIView {
    BOOST_DESCRIBE_CLASS(TViewComponent, (engine::Component), (), (), ())
};

} // namespace screens
