/*
 * Plays a message row from arrival to removal. InitView starts Arrive, whose finished slide starts
 * Countdown; a tap or a full bar then ends in OnClickRemove, which reports the result and slides
 * the row out. Awake has to run before the row can arrive, because it makes the cancellation
 * source and stores the start position. The waits are static coroutines holding a ref to the row,
 * so they can notice that it is gone.
 */
#include "minigames/phone/MessageItem.h"

#include "engine/content/RegisterComponent.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Awaitables.h"
#include "engine/text/Format.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/SliderTweens.h"
#include "engine/ui/Sprite.h"

#include <chrono>
#include <utility>

namespace minigames {

namespace {
constexpr float kCountdownSeconds = 10.0f;
constexpr int kShortestRest = 3;
// The upper bound is left out of the range, so the rest is 3, 4, 5, 6 or 7 seconds.
constexpr int kLongestRestExclusive = 8;
} // namespace

void MessageItem::Awake() {
    // Linked to the row's destruction, so the waits end on either that or a Cancel from Dispose.
    cancellationTokenSource = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource(GetCancellationTokenOnDestroy()));
    if (messageObj) {
        messageObjTransform = messageObj->GetTransform();
        messageObjStartPos = messageObjTransform->LocalPosition();
    }
    if (removeButton) removeButton->OnClick().Add([this] { OnClickRemove(true); });
    // Comes last: it releases an Arrive that is waiting, which relies on the fields set above.
    isAwake.TrySetResult(true);
}

void MessageItem::InitView(std::shared_ptr<const engine::ui::Sprite> avatarSprite, std::string name, int delay) {
    Arrive(engine::Ref<MessageItem>(this), std::move(avatarSprite), std::move(name), delay).Forget();
}

engine::Task<void> MessageItem::Arrive(engine::Ref<MessageItem> self, std::shared_ptr<const engine::ui::Sprite> avatarSprite,
                                       std::string name, int delay) {
    auto awake = self->isAwake.Task();
    co_await awake;
    if (!self) co_return;
    // Read after the wait for Awake, since the source doesn't exist before that.
    const engine::CancellationToken token = self->cancellationTokenSource->Token();
    co_await engine::Delay(delay, token);
    if (!self) co_return;
    self->txtName->SetText(std::move(name));
    self->avatar->SetSprite(std::move(avatarSprite));
    auto slideIn = engine::tween::TweenPosition(self->messageObjTransform.Get(), self->messageSelectPoint->Position(),
                                                self->removeTweenDuration);
    slideIn->WithEase(engine::tween::Ease::OutQuart);
    slideIn->OnComplete.Add([self] {
        if (self) self->StartPlaySliderCountdown();
    });
    // The slide reads its start at its first step, so it starts from here.
    self->canvasGroup->alpha = 1.0f;
    self->messageObjTransform->SetLocalPosition(self->messageObjStartPos);
}

void MessageItem::StartPlaySliderCountdown() {
    // Before Awake there is no source to take a token from, so the call does nothing.
    if (!cancellationTokenSource) return;
    Countdown(engine::Ref<MessageItem>(this), cancellationTokenSource->Token()).Forget();
}

engine::Task<void> MessageItem::Countdown(engine::Ref<MessageItem> self, engine::CancellationToken token) {
    const int rest = engine::Random::Shared().Range(kShortestRest, kLongestRestExclusive);
    co_await engine::Delay(std::chrono::seconds(rest), token);
    if (!self) co_return;
    self->DisplaySlider(true);
    engine::Log::Info("Init Chat");
    auto countdown = engine::tween::TweenValue(self->slider.Get(), 1.0f, kCountdownSeconds);
    countdown->WithEase(engine::tween::Ease::Linear);
    countdown->OnComplete.Add([self] {
        if (self) self->OnClickRemove(false);
    });
    // Kept so that KillSlider can stop the countdown when a tap comes first.
    self->sliderTween = std::move(countdown);
}

void MessageItem::KillSlider() {
    if (!slider) return;
    engine::tween::TweenManager::Current().KillTarget(slider.Get());
    if (sliderTween) sliderTween->Kill();
    sliderTween.reset();
}

void MessageItem::OnClickRemove(bool deleted) {
    // Has to come first: a countdown left running after a tap would finish later and report the
    // same row again as missed.
    KillSlider();
    slider->SetValue(0.0f);
    // Keeps the row from taking taps while it slides out; the slide's completion turns them back
    // on.
    canvasGroup->blocksRaycasts = false;
    // Listeners run before the slide starts, so the row is still in place and its button still
    // shown at this point.
    RemoveSucceed.Invoke(this, deleted);
    DisplaySlider(false);
    auto slideOut = engine::tween::TweenPosition(messageObjTransform.Get(), messageRemovePoint->Position(),
                                                 removeTweenDuration);
    slideOut->WithEase(engine::tween::Ease::OutQuart);
    slideOut->OnComplete.Add([row = engine::Ref<MessageItem>(this)] {
        if (row) row->canvasGroup->blocksRaycasts = true;
    });
    const auto sprite = avatar->GetSprite();
    // The slider was set to 0 above, so the logged value is not how far the countdown had got.
    engine::Log::Info(engine::Format("Remove:{0} of {1} with {2}", sprite ? sprite->name : std::string(),
                                     GetSceneObject()->Name(), slider->Value()));
}

void MessageItem::DisplaySlider(bool show) {
    removeButton->GetSceneObject()->SetActive(show);
    slider->GetSceneObject()->SetActive(show);
    // The connect object is the counterpart of button and bar: it shows when they are hidden.
    connectObj->SetActive(!show);
}

void MessageItem::Dispose() {
    // The countdown tween doesn't use the token, so it has to be killed apart from the cancel
    // below.
    KillSlider();
    if (cancellationTokenSource && !cancellationTokenSource->IsCancellationRequested()) cancellationTokenSource->Cancel();
}

ENGINE_REGISTER_TYPE(MessageItem, "Lumbrix.") {
    engine::content::RegisterComponent<MessageItem>(module, names).Base<engine::Component>();
}

} // namespace minigames
