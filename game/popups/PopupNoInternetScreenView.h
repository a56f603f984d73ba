#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "screens/views/BaseView.h"

namespace game {

// The offline popup: a reconnect button and what shows while an attempt runs.
class PopupNoInternetScreenView : public screens::BaseView {
public:
    engine::Ref<engine::ui::Button> btnReconnect;
    engine::Ref<engine::SceneObject> loadingObject;

private:
    BOOST_DESCRIBE_CLASS(PopupNoInternetScreenView, (screens::BaseView), (btnReconnect, loadingObject), (), ())
};

} // namespace game
