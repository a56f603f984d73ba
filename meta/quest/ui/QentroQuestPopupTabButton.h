#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/events/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>
#include <vector>

namespace meta {

// A tab of the quest popup, on an object with a button: the tag it selects and what shows it.
class QentroQuestPopupTabButton : public engine::Component {
public:
    std::string Tab;
    std::vector<engine::Ref<engine::SceneObject>> activeObjects;
    std::vector<engine::Ref<engine::SceneObject>> inactiveObjects;

    // A click listener on the tab's own button (spelled so), ended with the tab.
    void AddOnLick(std::function<void()> action);
    // Selected: the active objects on and the inactive ones off; else the reverse.
    void SetActive(bool active);

private:
    engine::Subscriptions listeners;

    BOOST_DESCRIBE_CLASS(QentroQuestPopupTabButton, (engine::Component), (Tab, activeObjects, inactiveObjects), (), ())
};

} // namespace meta
