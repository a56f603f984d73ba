#pragma once

#include "engine/di/Deps.h"
#include "engine/math/Vector3.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Lifespan.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "screens/manager/IScreenManager.h"
#include "screens/views/RootUICanvas.h"
#include "template/animation/QentroFlyingAnimationView.h"

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game_template {

// Flies a handful of pooled reward icons from where a reward was earned to the view that
// receives it, on unscaled time. An icon's tweens are bound to it: an icon destroyed in flight
// ends them without their callbacks.
class QentroFlyingAnimationController {
public:
    static constexpr const char* DefaultFlyingItemKey = "QentroFlyingAnimationItem";

    float FlyPunchTime = 0.5f;
    float DelayFlyTargetTimePerItem = 0.08f;
    int FlyPunchVibrator = 2;
    float FlyElasticPositionScale = 0.5f;

    // An icon in flight and the punch that scatters it.
    struct FlyingItem {
        engine::Ref<engine::SceneObject> icon;
        std::shared_ptr<engine::tween::Tween> punch;
    };
    // A world-space box.
    struct Bounds {
        engine::Vector3 center;
        engine::Vector3 size;
    };

    using Dependencies = engine::di::Deps<screens::IScreenManager, foundation::IGameAssets, foundation::ObjectPoolManager>;
    QentroFlyingAnimationController(std::shared_ptr<screens::IScreenManager> screenManager,
                                    std::shared_ptr<foundation::IGameAssets> gameAssets,
                                    std::shared_ptr<foundation::ObjectPoolManager> poolManager);

    // The first active TView under the root canvas that `accept` takes; null when none.
    template <std::derived_from<QentroFlyingAnimationView> TView>
    TView* FindActiveView(const std::function<bool(TView&)>& accept = {}) const {
        auto* canvas = screenManager->GetRootUICanvas();
        if (canvas == nullptr) return nullptr;
        for (TView* view : canvas->GetComponentsInChildren<TView>(false)) {
            if (!accept || accept(*view)) return view;
        }
        return nullptr;
    }

    // Completes when the first icon has landed; the others follow DelayFlyTargetTimePerItem apart.
    // The end point is `target`, else the first active TView's flying target; without an end
    // point or a start rectangle nothing is shown. Between minAmount and maxAmount (exclusive)
    // icons fly, minAmount when the two are equal.
    template <std::derived_from<QentroFlyingAnimationView> TView>
    engine::Task<void> PlayAnimation(engine::Ref<engine::RectTransform> startPointRect, int minAmount = 6,
                                     int maxAmount = 10, float timeAnim = 1.0f,
                                     engine::Ref<engine::Transform> target = nullptr, std::string iconKey = {},
                                     float flyPunchPositionFactor = 0.3f,
                                     std::function<void()> onCompleteEachItem = {}) {
        std::optional<engine::Vector3> end;
        if (auto* given = target.TryGet()) {
            end = given->Position();
        } else if (TView* view = FindActiveView<TView>()) {
            end = view->TargetFlyingAnimation()->Position();
        }
        return PlayAnimationTo(end, std::move(startPointRect), minAmount, maxAmount, timeAnim, std::move(iconKey),
                               flyPunchPositionFactor, std::move(onCompleteEachItem));
    }

    // Each icon in turn, delayFlyingTime apart, moves to endUiPos (in-back); on landing it goes
    // back to its pool and onCompleteEachItem runs.
    engine::Task<void> DoFlyingItems(std::vector<FlyingItem> items, float delayFlyingTime, engine::Vector3 endUiPos,
                                     float timeAnim, std::function<void()> onCompleteEachItem);
    // The start rectangle's box in world space.
    static Bounds CreateTempBoxCollider(const engine::RectTransform& startPointRect);

private:
    engine::Task<void> PlayAnimationTo(std::optional<engine::Vector3> end, engine::Ref<engine::RectTransform> startPointRect,
                                       int minAmount, int maxAmount, float timeAnim, std::string iconKey,
                                       float flyPunchPositionFactor, std::function<void()> onCompleteEachItem);

    std::shared_ptr<screens::IScreenManager> screenManager;
    std::shared_ptr<foundation::IGameAssets> gameAssets;
    std::shared_ptr<foundation::ObjectPoolManager> poolManager;
    engine::Lifespan lifespan;
};

} // namespace game_template
