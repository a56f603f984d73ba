#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

#include <boost/describe.hpp>

#include <memory>
#include <string>

namespace engine::tween {
class Tween;
}

namespace game_template {

enum class ToastPosition { Bottom = 0, Top = 1, Center = 2 };

// A short message that rises and fades out by itself; a new one cuts the running one short. Made
// from the toast template under the project scope's object.
class ToastController : public engine::Component {
public:
    void ShowToast(const std::string& message, float offsetX = 0, float offsetY = 0,
                   ToastPosition position = ToastPosition::Center);
    engine::SceneObject* GetParentObj(ToastPosition position) const;

    static constexpr float RiseTo = 100.0f;
    static constexpr float RiseSeconds = 1.0f;

private:
    engine::Ref<engine::SceneObject> bottomObj;
    engine::Ref<engine::SceneObject> topObj;
    engine::Ref<engine::SceneObject> centerObj;
    engine::Ref<engine::SceneObject> toastObj;
    engine::Ref<engine::ui::Text> txtToast;
    std::shared_ptr<engine::tween::Tween> rise;

    BOOST_DESCRIBE_CLASS(ToastController, (engine::Component), (), (),
                         (bottomObj, topObj, centerObj, toastObj, txtToast))
};

} // namespace game_template
