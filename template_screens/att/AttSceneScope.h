#pragma once

#include "foundation/di/SceneScope.h"

namespace template_screens {

// The tracking-consent scene's scope: registers nothing, so the project's services are what the
// scene's controller reaches through it.
class AttSceneScope : public foundation::SceneScope {
    BOOST_DESCRIBE_CLASS(AttSceneScope, (foundation::SceneScope), (), (), ())
};

} // namespace template_screens
