#pragma once

#include "engine/events/Action.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace engine {
class Transform;
}
namespace engine::ui {
struct Sprite;
}

namespace minigames {

// A message row of the delete-messages game: a contact's message slides in, rests a few seconds,
// then shows its remove button and a ten-second countdown; a tap deletes it, a full bar misses it.
// Either way it slides out and reports RemoveSucceed. Its waits end at Dispose and when it is
// destroyed.
class MessageItem : public engine::Component {
public:
    // Not awaited: once the row is created and `delay` ms have passed, the contact is shown and the
    // message slides in from where it started; the countdown follows.
    void InitView(std::shared_ptr<const engine::ui::Sprite> avatarSprite, std::string name, int delay);
    // Not awaited: 3 to 7 whole seconds, then the button and the bar; a full bar misses.
    void StartPlaySliderCountdown();
    // The row leaves: deleted by a tap (true) or missed (false).
    void OnClickRemove(bool deleted);
    void DisplaySlider(bool show);
    // The countdown stops and every pending wait ends; a shown button still takes a tap.
    void Dispose();

    // Raised as the row leaves: the row and whether it was deleted.
    engine::Action<MessageItem*, bool> RemoveSucceed;

    engine::Ref<engine::ui::Image> avatar;
    engine::Ref<engine::ui::Text> txtName;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<engine::SceneObject> messageObj;
    engine::Ref<engine::SceneObject> connectObj;
    engine::Ref<engine::ui::Button> removeButton;
    engine::Ref<engine::Transform> messageRemovePoint;
    engine::Ref<engine::Transform> messageSelectPoint;
    engine::Ref<engine::ui::Slider> slider;
    float removeTweenDuration = 1.0f;

protected:
    void Awake() override;

private:
    static engine::Task<void> Arrive(engine::Ref<MessageItem> self, std::shared_ptr<const engine::ui::Sprite> avatarSprite,
                                     std::string name, int delay);
    static engine::Task<void> Countdown(engine::Ref<MessageItem> self, engine::CancellationToken token);
    void KillSlider();

    engine::Ref<engine::Transform> messageObjTransform;
    engine::Vector3 messageObjStartPos;
    std::shared_ptr<engine::tween::Tween> sliderTween;
    // Made at creation, tied to the row's destruction.
    std::unique_ptr<engine::CancellationTokenSource> cancellationTokenSource;
    engine::TaskCompletionSource<bool> isAwake;

    BOOST_DESCRIBE_CLASS(MessageItem, (engine::Component),
                         (avatar, txtName, canvasGroup, messageObj, connectObj, removeButton, messageRemovePoint,
                          messageSelectPoint, slider, removeTweenDuration),
                         (), ())
};

} // namespace minigames
