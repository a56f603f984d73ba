/*
 * Declares the quest banner component, its scene references and the state behind its queue. Awake
 * has to come before Start, which uses the signal bus and screen manager resolved there. The tween
 * field decides whether a new banner plays or waits, and the deque holds those waiting.
 */
#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "meta/quest/QuestStatus.h"

#include <boost/describe/class.hpp>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace foundation {
class IAudioService;
class IGameAssets;
class SignalBus;
}
namespace game_template {
class GameFeaturesSetting;
class QentroGameSessionDataController;
}
namespace screens {
class IScreenManager;
}

namespace meta {

class QentroQuestController;
struct QuestStatusChangedSignal;

// The banner that slides in when a quest is newly shown (3) or completed (7), one at a time in
// arrival order, and opens the quest popup when tapped. Its sequences run on unscaled time and end
// with it, its queue dropped.
class QentroQuestNotificationView : public engine::Component {
public:
    engine::Ref<engine::ui::Button> btn;
    // The part that moves and gets the punch; its position at Awake is the resting place.
    engine::Ref<engine::Transform> popup;
    // Gives just a position, read once in Awake; moving it later does not change the slide.
    engine::Ref<engine::Transform> destination;
    engine::Ref<engine::ui::Text> txtName;
    // Starts each banner at 0 and is filled to 1 for a completed quest; it does not show partial
    // progress.
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::Image> imgReward;
    engine::Ref<engine::ui::Text> txtReward;
    std::vector<engine::Ref<engine::SceneObject>> normalObjects;
    std::vector<engine::Ref<engine::SceneObject>> completedObjects;

    void OnQuestStatusChanged(const QuestStatusChangedSignal& signal);

    // The banners waiting behind the one showing.
    std::size_t PendingCount() const { return actions.size(); }
    // Follows the slide alone; the completed sequence has no say in it.
    bool IsShowing() const { return tween != nullptr && tween->IsActive(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Replaces the running tween without checking it, so callers must make sure that no banner is
    // showing.
    void Show(const std::shared_ptr<QentroQuestController>& quest, QuestStatus status);
    // Starts at most one waiting banner and does nothing when the queue is empty.
    void ShowNext();

    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<screens::IScreenManager> screenManager;
    std::shared_ptr<foundation::IGameAssets> gameAssets;
    std::shared_ptr<foundation::IAudioService> audioService;
    std::shared_ptr<game_template::GameFeaturesSetting> gameFeaturesSetting;
    std::shared_ptr<game_template::QentroGameSessionDataController> sessionDataController;
    engine::Vector3 startPosition;
    engine::Vector3 stopPosition;
    // Each action holds its quest by shared pointer and the status it had on arrival; new ones
    // join at the back and leave from the front.
    std::deque<std::function<void()>> actions;
    std::shared_ptr<engine::tween::Tween> tween;
    // Set just for quests waiting to be collected, and kept so OnDestroy can kill it.
    std::shared_ptr<engine::tween::Tween> completedTween;
    engine::Subscriptions subscriptions;

    BOOST_DESCRIBE_CLASS(QentroQuestNotificationView, (engine::Component),
                         (btn, popup, destination, txtName, slider, imgReward, txtReward, normalObjects, completedObjects),
                         (), ())
};

} // namespace meta
