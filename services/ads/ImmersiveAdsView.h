#pragma once

#include "engine/scene/Component.h"

#include <boost/describe/class.hpp>

namespace services {

// Where an immersive ad's view would sit; it holds and does nothing. Level views keep one as a field.
class ImmersiveAdsView : public engine::Component {
    BOOST_DESCRIBE_CLASS(ImmersiveAdsView, (engine::Component), (), (), ())
};

} // namespace services
