/*
 * Loads an icon prefab, spawns a random number of pooled copies inside the start rectangle,
 * scatters them with a punch and then sends them one by one to the end point. PlayAnimationTo does
 * the loading and spawning, then hands the icons to DoFlyingItems, which runs on its own while the
 * first method waits just long enough for the first landing. Each move's completion callback
 * returns its icon to the pool. The lifespan token, copied into each coroutine, tells them after a
 * wait whether the controller still exists.
 */
#include "template/animation/QentroFlyingAnimationController.h"

#include "engine/content/Prototype.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/TransformTweens.h"
#include "engine/types/RegisterType.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/pool/ObjectPoolManager.h"

#include <chrono>
#include <utility>

namespace game_template {

namespace {

// Unscaled time keeps the waits in step with the tweens, which are unscaled as well, even when the
// game's time scale is zero.
engine::DelayAwaitable UnscaledDelay(float seconds, engine::CancellationToken token) {
    return engine::Delay(std::chrono::duration<float>(seconds), engine::DelayType::UnscaledDeltaTime,
                         engine::LoopTiming::Update, std::move(token));
}

// Picks each axis independently within half the size either side of the centre: centre x 10 and
// size x 4 give 8 to 12. A flat box, as CreateTempBoxCollider makes, leaves z at the centre.
engine::Vector3 RandomPointInBounds(const QentroFlyingAnimationController::Bounds& bounds) {
    auto& random = engine::Random::Shared();
    const engine::Vector3 half = bounds.size * 0.5f;
    return engine::Vector3(random.Range(bounds.center.x - half.x, bounds.center.x + half.x),
                           random.Range(bounds.center.y - half.y, bounds.center.y + half.y),
                           random.Range(bounds.center.z - half.z, bounds.center.z + half.z));
}

} // namespace

QentroFlyingAnimationController::QentroFlyingAnimationController(
    std::shared_ptr<screens::IScreenManager> screenManager, std::shared_ptr<foundation::IGameAssets> gameAssets,
    std::shared_ptr<foundation::ObjectPoolManager> poolManager)
    : screenManager(std::move(screenManager)), gameAssets(std::move(gameAssets)), poolManager(std::move(poolManager)) {}

QentroFlyingAnimationController::Bounds
QentroFlyingAnimationController::CreateTempBoxCollider(const engine::RectTransform& startPointRect) {
    // A box placed at the rectangle's position, as big as the rectangle in world units.
    const engine::Rect rect = startPointRect.Rect();
    // Lossy scale includes the parents' scaling, so a 100 by 50 rectangle at scale 0.5 becomes a
    // 50 by 25 box.
    const engine::Vector3 scale = startPointRect.LossyScale();
    return Bounds{startPointRect.Position(), engine::Vector3(rect.width * scale.x, rect.height * scale.y, 0.0f)};
}

engine::Task<void> QentroFlyingAnimationController::PlayAnimationTo(std::optional<engine::Vector3> end,
                                                                   engine::Ref<engine::RectTransform> startPointRect,
                                                                   int minAmount, int maxAmount, float timeAnim,
                                                                   std::string iconKey, float flyPunchPositionFactor,
                                                                   std::function<void()> onCompleteEachItem) {
    if (!end || !startPointRect) co_return;
    // Taken before the first suspension, so later checks read this local and not a member of a
    // controller that may be gone.
    const engine::CancellationToken life = lifespan.Token();
    // Range(n, n) is n: equal bounds fly exactly that many.
    const int count = engine::Random::Shared().Range(minAmount, maxAmount);
    const std::string key = iconKey.empty() ? DefaultFlyingItemKey : std::move(iconKey);
    const auto handle = gameAssets->LoadAssetAsync<engine::content::Prototype>(key, true);
    if (handle.IsEmpty()) throw engine::InvalidOperationException("The flying icon '" + key + "' cannot be loaded.");
    const std::shared_ptr<engine::content::Prototype> prototype = co_await handle.Task();
    // The load is not tied to the token, so this check must come before the members are used
    // again.
    life.ThrowIfCancellationRequested();
    // A raw pointer borrowed from the prototype, which this coroutine holds until it ends.
    engine::SceneObject* prefab = prototype != nullptr ? prototype->Root() : nullptr;
    if (prefab == nullptr) throw engine::InvalidOperationException("The flying icon '" + key + "' has no object.");
    // The rectangle may have gone while the icon loaded.
    const engine::RectTransform* start = startPointRect.TryGet();
    if (start == nullptr) co_return;

    engine::Transform* overlay = screenManager->CurrentOverlayRoot();
    const Bounds bounds = CreateTempBoxCollider(*start);
    std::vector<FlyingItem> items;
    // A negative count would turn into a huge size here; it is clamped to zero, and the loop below
    // then spawns nothing.
    items.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* icon =
            poolManager->Spawn(prefab, overlay, RandomPointInBounds(bounds), engine::Quaternion::Identity());
        engine::Transform* transform = icon->GetTransform();
        // A pooled icon may come back with the rotation and scale of its last use, so both are
        // reset before the punch starts.
        transform->SetLocalRotation(engine::Quaternion::Identity());
        transform->SetLocalScale(engine::Vector3::One());
        // The punch strength is the icon's world position times the factor: at (10, 20, 0) with
        // 0.3 it is (3, 6, 0), so icons further from the world origin scatter more widely.
        auto punch = engine::tween::PunchPosition(transform, transform->Position() * flyPunchPositionFactor,
                                                  FlyPunchTime, FlyPunchVibrator, FlyElasticPositionScale);
        punch->WithTime(engine::tween::TweenTime::Unscaled);
        items.push_back(FlyingItem{engine::Ref<engine::SceneObject>(icon), std::move(punch)});
    }

    // Half the punch time, 0.25 s by default, so the flight begins while the icons are still
    // scattering.
    auto scatter = UnscaledDelay(FlyPunchTime * 0.5f, life);
    co_await scatter;
    life.ThrowIfCancellationRequested();
    // Not awaited, because the caller should continue at the first landing rather than the last.
    DoFlyingItems(std::move(items), DelayFlyTargetTimePerItem, *end, timeAnim, std::move(onCompleteEachItem)).Forget();
    // The first icon also waits its delay before leaving, so by default it lands 0.08 + 1.0 = 1.08
    // s after this point.
    auto firstLanding = UnscaledDelay(DelayFlyTargetTimePerItem + timeAnim, life);
    co_await firstLanding;
}

engine::Task<void> QentroFlyingAnimationController::DoFlyingItems(std::vector<FlyingItem> items, float delayFlyingTime,
                                                                 engine::Vector3 endUiPos, float timeAnim,
                                                                 std::function<void()> onCompleteEachItem) {
    const engine::CancellationToken life = lifespan.Token();
    // What a landing needs is held by the move itself, so icons already on their way land even if
    // this controller is gone by then.
    const std::shared_ptr<foundation::ObjectPoolManager> pools = poolManager;
    for (FlyingItem& item : items) {
        // The waits add up: with 0.08 s, the third icon leaves after about 0.24 s.
        auto wait = UnscaledDelay(delayFlyingTime, life);
        co_await wait;
        if (life.IsCancellationRequested()) co_return;
        engine::SceneObject* icon = item.icon.TryGet();
        // Destroyed before its turn: its punch died with it and it has nowhere to land.
        if (icon == nullptr) continue;
        auto move = engine::tween::TweenPosition(icon->GetTransform(), endUiPos, timeAnim);
        move->WithEase(engine::tween::Ease::InBack).WithTime(engine::tween::TweenTime::Unscaled);
        // A bound move dies with its icon without completing, so this never runs on a destroyed one.
        move->OnComplete += [pools, icon = item.icon, punch = item.punch, onCompleteEachItem] {
            // The scatter may still be running after a short flight; a pooled icon must not carry it
            // into its next use.
            if (punch) punch->Kill();
            // The icon is back in its pool before the caller's callback runs, and it is looked up
            // again because the capture is only a reference.
            if (auto* landed = icon.TryGet()) pools->Recycle(landed);
            // The callback is optional, and calling an empty std::function would throw.
            if (onCompleteEachItem) onCompleteEachItem();
        };
    }
}

ENGINE_REGISTER_TYPE(QentroFlyingAnimationController, "Qentro.") {
    module.Class<QentroFlyingAnimationController>(names);
    engine::di::Injectable<QentroFlyingAnimationController>();
}

} // namespace game_template
