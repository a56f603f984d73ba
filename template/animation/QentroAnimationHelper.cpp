/*
 * Runs one button-swap sequence at a time as a coroutine, with scale tweens doing the motion and
 * cancellable waits setting the order. PlayScaleSequence first clears what the previous call left
 * behind, then either sets scales directly or goes through ScaleTo. The tween list and the
 * cancellation source are shared between calls, so starting a sequence always ends the one before
 * it. The destructor does the same clearing, which keeps a suspended sequence from resuming on a
 * destroyed helper.
 */
#include "template/animation/QentroAnimationHelper.h"

#include "engine/core/Exceptions.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/TransformTweens.h"
#include "engine/types/RegisterType.h"

#include <chrono>

namespace game_template {

namespace {

engine::DelayAwaitable ScaledDelay(float seconds, engine::CancellationToken token) {
    return engine::Delay(std::chrono::duration<float>(seconds), engine::DelayType::DeltaTime,
                         engine::LoopTiming::Update, std::move(token));
}

void SetScale(const engine::Ref<engine::Transform>& target, float scale) {
    // A target that no longer exists is skipped, so one missing button does not stop the rest of
    // the sequence.
    if (auto* transform = target.TryGet()) transform->SetLocalScale(engine::Vector3::One() * scale);
}

} // namespace

QentroAnimationHelper::~QentroAnimationHelper() {
    if (cancellationTokenSource) cancellationTokenSource->Cancel();
    KillAll();
}

void QentroAnimationHelper::KillAll() {
    for (const auto& tween : tweens) tween->Kill();
    tweens.clear();
}

void QentroAnimationHelper::ScaleTo(const engine::Ref<engine::Transform>& target, float scale, bool easeIn) {
    auto* transform = target.TryGet();
    if (transform == nullptr) return;
    auto tween = engine::tween::TweenLocalScale(transform, scale, ScaleDuration);
    // InBack dips the wrong way before it shrinks; OutBack overshoots the final scale and settles,
    // so growing to 1 briefly passes 1.
    tween->WithEase(easeIn ? engine::tween::Ease::InBack : engine::tween::Ease::OutBack);
    // Kept so that KillAll can reach it; finished tweens stay listed until then.
    tweens.push_back(std::move(tween));
}

engine::Task<void> QentroAnimationHelper::PlayScaleSequence(engine::Ref<engine::Transform> watchAdButton,
                                                            engine::Ref<engine::Transform> freeObject,
                                                            engine::Ref<engine::Transform> noThanksButton,
                                                            bool isActive, bool forced) {
    // Old tweens must go first, or they would keep writing the same local scales as the new ones.
    KillAll();
    if (cancellationTokenSource) cancellationTokenSource->Cancel();
    cancellationTokenSource.emplace();
    // A later sequence (or the helper's end) cancels this token before it touches the helper again.
    const engine::CancellationToken token = cancellationTokenSource->Token();
    try {
        if (forced) {
            SetScale(watchAdButton, isActive ? 0.0f : 1.0f);
            SetScale(freeObject, isActive ? 1.0f : 0.0f);
            SetScale(noThanksButton, 0.0f);
            if (isActive) co_return;
            auto wait = ScaledDelay(NoThanksDelay, token);
            co_await wait;
            ScaleTo(noThanksButton, 1.0f, false);
        } else if (isActive) {
            ScaleTo(watchAdButton, 0.0f, true);
            ScaleTo(noThanksButton, 0.0f, true);
            auto wait = ScaledDelay(ScaleDuration, token);
            co_await wait;
            ScaleTo(freeObject, 1.0f, false);
        } else {
            ScaleTo(freeObject, 0.0f, true);
            auto swap = ScaledDelay(ScaleDuration, token);
            co_await swap;
            ScaleTo(watchAdButton, 1.0f, false);
            // Counted from the swap, not from the call: the watch-ad button starts growing at 0.5
            // s and the no-thanks button at 0.5 + 2.0 = 2.5 s.
            auto late = ScaledDelay(NoThanksDelay, token);
            co_await late;
            ScaleTo(noThanksButton, 1.0f, false);
        }
    } catch (const engine::OperationCanceledException&) {
        // Superseded or ended: the next sequence owns the buttons now.
    }
}

ENGINE_REGISTER_TYPE(QentroAnimationHelper, "Qentro.") {
    module.Class<QentroAnimationHelper>(names);
    engine::di::Injectable<QentroAnimationHelper>();
}

} // namespace game_template
