#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

#include <string>

namespace template_screens {

// A notification dot on a button; the badge system shows or hides it.
class QentroBadgeNotifyView : public engine::Component {
public:
    engine::Ref<engine::SceneObject> badge;
    std::string badgeId;

    BOOST_DESCRIBE_CLASS(QentroBadgeNotifyView, (engine::Component), (badge, badgeId), (), ())
};

} // namespace template_screens
