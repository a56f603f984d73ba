#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/content/AssetKey.h"
#include "engine/content/Prototype.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "foundation/di/InjectAttribute.h"
#include "foundation/signals/SignalBus.h"
#include "screens/manager/IScreenManager.h"
#include "template/highlight/HighlightHand.h"
#include "template/highlight/TypeConfigHand.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game_template {

class HighlightElement;

// The tutorial's overlay: it dims the screen, lifts the UI objects a path names above the dim layer
// (their HighlightElement), ends the highlight when one of their buttons is clicked, and points at
// them with hands. One instance, kept across scene loads and placed above the screens of each
// scene.
//
// A path is segments joined by "|": where to look ("RootUICanvas", the short name of a screen
// presenter the scene's container resolves, else the active screen, whose search then also looks
// for the first segment), then the names of the objects to lift. The lookup tries once a frame,
// 100 times.
class HighlightController : public engine::Component {
public:
    static constexpr const char* ROOT_UI_LOCATION = "RootUICanvas";
    static constexpr int MaxFindAttempts = 100;

    using InjectDependencies = foundation::InjectAttribute<screens::IScreenManager, foundation::SignalBus>;
    void Construct(std::shared_ptr<screens::IScreenManager> screenManager, std::shared_ptr<foundation::SignalBus> signalBus);

    // Forgets the previous highlight's objects (its hands stay), finds the new ones and lifts them;
    // a click on one of their buttons, or on the overlay's own button when clickable, turns the
    // highlight off and then runs onButtonDown. Found nothing: the highlight is turned off.
    engine::Task<void> SetHighlight(std::string highlightPath, bool clickable, std::function<void()> onButtonDown = {});
    // Hides the overlay, ends the clicks, puts the objects back, stops the hand sequences and
    // returns every hand.
    void TurnOffHighlight();
    // The scene object of the first highlighted object; null when there is none.
    engine::SceneObject* GetHighlightedObject() const;
    // Stops a running hand sequence, then lays hands over the highlighted objects: AllAppear (the
    // hands follow their objects), AppearOneByOneWithDelay (param: delay s), MoveOneByOneWithDelay
    // (param: delay s, move time s).
    void ConfigHand(TypeConfigHand type, engine::Vector2 handSize, float radius, const std::string& anchor,
                    engine::Vector3 rotation, std::vector<float> param = {});

    // Degrees about the view axis that turn a hand to point from the anchor; 0 for an unknown text.
    static float AnchorAngle(std::string_view anchor);

    const std::vector<engine::Ref<HighlightHand>>& ActiveHands() const { return activeHand; }
    std::size_t IdleHandCount() const { return handPools.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct HandStyle {
        engine::Vector2 size;
        float radius = 0.0f;
        float angle = 0.0f;
        engine::Vector3 rotation;
    };
    // The clicks of one highlight; `live` goes false when they end, so a click already being
    // delivered to a second button of the same highlight does nothing.
    struct ClickSet {
        engine::Subscriptions subscriptions;
        std::shared_ptr<bool> live = std::make_shared<bool>(true);
    };

    void OnStartLoadingNewScene();
    void OnFinishLoadingNewScene();
    engine::Task<void> FindHighlightObjects(std::vector<std::string> segments, engine::CancellationToken life);
    std::vector<HighlightElement*> Candidates(std::vector<std::string>& segments) const;
    std::vector<HighlightElement*> PresenterCandidates(const std::string& name) const;
    void ClearHighlightedObjects();
    bool InsideAnotherHighlighted(const engine::RectTransform& object) const;
    void ScrollIntoMask();
    void EndClicks();

    HighlightHand* SpawnHand(const HandStyle& style);
    HighlightHand* MakeHand();
    void ReturnHand(HighlightHand* hand);
    void StopHandSequence();
    engine::CancellationToken StartHandSequence();
    engine::Task<void> AppearOneByOne(std::vector<engine::Ref<engine::RectTransform>> objects, HandStyle style,
                                      int delayMilliseconds, engine::CancellationToken token);
    engine::Task<void> MoveOneByOne(std::vector<engine::Ref<engine::RectTransform>> objects, HandStyle style,
                                    int delayMilliseconds, float moveSeconds, engine::CancellationToken token);

    engine::Ref<engine::ui::Button> btnCompleteStep;
    engine::content::AssetKey highlightHand;

    std::shared_ptr<screens::IScreenManager> screenManager;
    std::shared_ptr<foundation::SignalBus> signalBus;
    std::vector<std::unique_ptr<ClickSet>> disposables;
    std::vector<engine::Ref<engine::RectTransform>> highlightObjects;
    std::deque<engine::Ref<HighlightHand>> handPools;
    std::vector<engine::Ref<HighlightHand>> activeHand;
    std::optional<engine::content::Prototype> handTemplate_;
    std::unique_ptr<engine::CancellationTokenSource> handSequence_;
    engine::Subscriptions sceneSignals_;

    BOOST_DESCRIBE_CLASS(HighlightController, (engine::Component), (), (), (btnCompleteStep, highlightHand))
};

} // namespace game_template
