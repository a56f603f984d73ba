/*
 * Runs the hold-to-type level as two independent loops that meet in isAwake. InitLevel prepares
 * sound, models and popup and leaves input off; PlayGame turns input on and starts the partner's
 * cycle of sleep and waking. A press starts a tween that fills currentProgress and a release kills
 * it; the tween's updates draw the bar and look at isAwake. Reaching 100 wins and being caught
 * plays the outro, and both cancel the cycle through CancellationTokenSource, which InitLevel has
 * to create before PlayGame runs.
 */
#include "minigames/texting/Level16SecretTextingController.h"

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/Animate.h"
#include "engine/types/RegisterType.h"
#include "foundation/audio/SoundSetting.h"
#include "foundation/di/DIExtensions.h"
#include "foundation/di/IDependencyContainer.h"
#include "game/helpers/ExtensionMethods.h"
#include "minigames/texting/Level16SecretTextingPopupPresenter.h"
#include "screens/manager/IScreenManager.h"

#include <chrono>
#include <utility>

namespace minigames {

namespace {
constexpr float kTypingSpeed = 8.0f;
constexpr const char* kTypingSound = "SFX_Typing";

std::chrono::duration<float> Seconds(float seconds) { return std::chrono::duration<float>(seconds); }
} // namespace

engine::Task<void> Level16SecretTextingController::InitLevel() {
    // Taken before the first await: the level can be destroyed during one, and this local copy can
    // still be asked then.
    const engine::CancellationToken life = GetCancellationTokenOnDestroy();
    foundation::DIExtensions::GetCurrentContainer()->TryResolve(soundSetting);
    // Documents name no sounds: the typing clip is the game's own key.
    if (AudioSource && AudioSource->Clip() == nullptr) {
        auto clip = engine::AssetStore::Default()->LoadAssetAsync<engine::AudioClip>(kTypingSound);
        AudioSource->SetClip(co_await clip.Task());
        life.ThrowIfCancellationRequested();
    }
    co_await SetupModel(false);
    playerInputManager->ChangeCamera(LevelCamera.TryGet());
    currentProgress = 0.0f;
    auto screens = screenManager;
    auto opened = co_await screens->OpenScreen<Level16SecretTextingPopupPresenter>();
    // A popup that finishes opening after the level's destruction is closed here, as presenter was
    // not yet set for OnDestroy to close.
    if (life.IsCancellationRequested()) {
        if (opened) opened->CloseView();
        life.ThrowIfCancellationRequested();
    }
    presenter = std::move(opened);
    // The cycle also ends with the level.
    CancellationTokenSource = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource(life));
    playerInputManager->SetActive(false);
    if (isShowMrec) ShowLevelMrec();
}

void Level16SecretTextingController::PlayGame() {
    playerInputManager->SetActive(true);
    if (CancellationTokenSource) {
        LoverRandomWakeUp(engine::Ref<Level16SecretTextingController>(this), CancellationTokenSource->Token()).Forget();
    }
}

// Static and given a Ref, since it can outlive the level and has to test for that. One round is 3
// to 5 s asleep, the waking animation, then 1 to 3 s awake; isAwake rises 0.1 s before the clip
// ends, so the animation is the player's warning to let go.
engine::Task<void> Level16SecretTextingController::LoverRandomWakeUp(engine::Ref<Level16SecretTextingController> self,
                                                                   engine::CancellationToken token) {
    try {
        while (true) {
            co_await engine::Delay(Seconds(game::ExtensionMethods::RandomFloat(0, 3.0f, 5.0f)), token);
            self->SetWaking(true);
            co_await engine::Delay(Seconds(self->wakingAnimation.length - 0.1f), token);
            self->isAwake = true;
            co_await engine::Delay(Seconds(game::ExtensionMethods::RandomFloat(0, 1.0f, 3.0f)), token);
            self->SetWaking(false);
            self->isAwake = false;
        }
    } catch (const engine::OperationCanceledException&) {
        // A level that is gone has nothing to put back to sleep.
        if (self) self->SetWaking(false);
    }
}

void Level16SecretTextingController::SetWaking(bool waking) {
    if (loverCharAnimator) loverCharAnimator->SetBool("isWaking", waking);
}

void Level16SecretTextingController::OnTouchDown() {
    // A release that never came left a tween running: a second one doubled the speed.
    KillProgress();
    if (sleepingCharAnimator) sleepingCharAnimator->SetBool("isTyping", true);
    if (AudioSource) {
        AudioSource->SetVolume(soundSetting != nullptr ? soundSetting->SoundValue.Value() : 1.0f);
        AudioSource->Play();
    }
    // Speed-based, so 8 is units a second and not a duration: a full bar takes 100 / 8 = 12.5 s of
    // holding. The tween starts from currentProgress, so a press at 40 needs 60 / 8 = 7.5 s more.
    auto tween = engine::tween::Animate<float>(
        this, [this] { return currentProgress; }, [this](const float& value) { currentProgress = value; }, 100.0f,
        kTypingSpeed);
    tween->WithSpeedBased().WithEase(engine::tween::Ease::Linear);
    tween->OnUpdate.Add([this] {
        if (presenter) presenter->UpdateProgress(currentProgress / 100.0f, true);
        // Tested in the running tween, so a partner who wakes while nothing is held catches
        // nobody.
        if (isAwake) OnLoseLevel();
    });
    tween->OnComplete.Add([this] { WinLevel().Forget(); });
    increaseProgressTween = std::move(tween);
}

// A release keeps currentProgress, so the bar stops without falling.
void Level16SecretTextingController::OnTouchUp() {
    if (AudioSource) AudioSource->Pause();
    KillProgress();
    if (presenter) presenter->UpdateProgress(currentProgress / 100.0f, false);
    if (sleepingCharAnimator) sleepingCharAnimator->SetBool("isTyping", false);
}

void Level16SecretTextingController::KillProgress() {
    if (increaseProgressTween && increaseProgressTween->IsActive()) increaseProgressTween->Kill();
    increaseProgressTween.reset();
}

// Stops the round without reporting the loss itself. Cancelling also sends the partner back to
// sleep, through the catch in LoverRandomWakeUp.
void Level16SecretTextingController::OnLoseLevel() {
    if (outro) {
        outro->GetSceneObject()->SetActive(true);
        outro->Play();
    }
    if (CancellationTokenSource && !CancellationTokenSource->IsCancellationRequested()) CancellationTokenSource->Cancel();
    KillProgress();
    playerInputManager->SetActive(false);
    if (AudioSource) AudioSource->Pause();
}

engine::Task<void> Level16SecretTextingController::WinLevel() {
    if (CancellationTokenSource && !CancellationTokenSource->IsCancellationRequested()) CancellationTokenSource->Cancel();
    co_await BaseGameplayController::WinLevel();
}

// presenter is null when the level goes before its popup has opened; InitLevel closes that one.
void Level16SecretTextingController::OnDestroy() {
    if (presenter) presenter->CloseView();
    BaseGameplayController::OnDestroy();
}

// The template binds these operations by their string names, so a name has to change in both
// places.
ENGINE_REGISTER_TYPE(Level16SecretTextingController, "Lumbrix.") {
    engine::content::RegisterComponent<Level16SecretTextingController>(module, names)
        .Base<game::BaseGameplayController>()
        .Operation("PlayGame", &Level16SecretTextingController::PlayGame)
        .Operation("OnTouchDown", &Level16SecretTextingController::OnTouchDown)
        .Operation("OnTouchUp", &Level16SecretTextingController::OnTouchUp);
    engine::di::Injectable<Level16SecretTextingController>();
}

} // namespace minigames
