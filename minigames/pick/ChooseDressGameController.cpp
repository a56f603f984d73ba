/*
 * Drives a loop of timelines in which each one's stopped event starts the next step. WalkIn ends
 * in Idle with the popup's buttons shown, a press plays Victory or Angry, and the end of either
 * leads to NextDress, which plays WalkOut or wins. WalkOut's end changes the outfit and plays
 * WalkIn again. InitLevel must finish before StartLevel, since it makes the subscriptions that
 * keep the chain moving.
 */
#include "minigames/pick/ChooseDressGameController.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "minigames/pick/ChooseDressPopupPresenter.h"
#include "screens/manager/IScreenManager.h"

#include <utility>

namespace minigames {

using Director = engine::anim::PlayableDirector;

void ChooseDressGameController::Construct(std::shared_ptr<game_template::IStateMachine> gameStateMachine,
                                          std::shared_ptr<screens::IScreenManager> screenManager,
                                          std::shared_ptr<game::LevelManager> levelManager,
                                          std::shared_ptr<game::UserLocalData> userLocalData,
                                          std::shared_ptr<foundation::SignalBus> signalBus,
                                          std::shared_ptr<game::PlayerInputManager> playerInputManager,
                                          std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper,
                                          std::shared_ptr<game::AdsHelper> adsHelper,
                                          std::shared_ptr<foundation::IAudioService> audioService,
                                          std::shared_ptr<game::GameRemoteConfig> gameRemoteConfig,
                                          std::shared_ptr<game::AudioHelper> audioHelper) {
    // The base takes ten of the services; only audioHelper is kept here.
    BaseGameplayController::Construct(std::move(gameStateMachine), std::move(screenManager), std::move(levelManager),
                                      std::move(userLocalData), std::move(signalBus), std::move(playerInputManager),
                                      std::move(adServiceWrapper), std::move(adsHelper), std::move(audioService),
                                      std::move(gameRemoteConfig));
    this->audioHelper = std::move(audioHelper);
}

engine::Task<void> ChooseDressGameController::InitLevel() {
    const engine::CancellationToken life = GetCancellationTokenOnDestroy();
    characterController->SetGender(false);
    // The popup can outlive the controller, so its callbacks hold a Ref and test it at each press
    // instead of relying on a bare this.
    const engine::Ref<ChooseDressGameController> self(this);
    auto model = std::make_shared<ChooseDressPopupModel>(
        [self] {
            if (self) self->RejectDress();
        },
        [self] {
            if (self) self->AcceptDress();
        });
    // A local copy keeps the screen manager alive through the wait, even if the controller and its
    // own pointer go away.
    auto screens = screenManager;
    auto opened = co_await screens->OpenScreen<ChooseDressPopupPresenter>(std::move(model));
    // Destroyed while the popup was opening: it has not been stored yet, so DestroyLevel could not
    // close it. It is closed here before the throw ends the set-up.
    if (life.IsCancellationRequested()) {
        if (opened) opened->CloseView();
        life.ThrowIfCancellationRequested();
    }
    screenPresenter = std::move(opened);
    // Emptied first, so a repeated set-up does not add a second handler for each timeline and run
    // every step twice.
    stopped_.clear();
    stopped_.push_back(WalkIn->stopped.Subscribe([this](Director&) { OnWalkInStopped(); }));
    // Both reactions lead to the same step: the verdict changes the sound and the timeline, not
    // the outcome.
    stopped_.push_back(Angry->stopped.Subscribe([this](Director&) { NextDress(); }));
    stopped_.push_back(Victory->stopped.Subscribe([this](Director&) { NextDress(); }));
    stopped_.push_back(WalkOut->stopped.Subscribe([this](Director&) { OnWalkOutStopped(); }));
    if (isShowMrec) ShowLevelMrec();
}

engine::Task<void> ChooseDressGameController::StartLevel() {
    WalkIn->Play();
    characterController->SetRandomClothe();
    co_return;
}

void ChooseDressGameController::OnWalkInStopped() {
    // Buttons appear only once she has arrived, so a verdict comes while Idle plays.
    if (screenPresenter) screenPresenter->SetButtonStatus(true);
    Idle->Play();
}

void ChooseDressGameController::OnWalkOutStopped() {
    // The outfit changes between WalkOut and WalkIn, while neither is playing.
    characterController->SetRandomClothe();
    WalkIn->Play();
}

void ChooseDressGameController::AcceptDress() {
    // Must come before the Play below, because StopAll also stops Victory.
    StopAll();
    audioHelper->PlaySound("SFX_Happy_Female");
    Victory->Play();
}

void ChooseDressGameController::RejectDress() {
    StopAll();
    audioHelper->PlaySound("SFX_Angry_Female");
    Angry->Play();
}

void ChooseDressGameController::NextDress() {
    // The loop ends only if SetRandomClothe lowers this count. If each call takes one outfit,
    // three outfits leave 2, 1 and 0 after the successive reactions: two walk-outs, then the win.
    if (characterController->ClothesCount() > 0) {
        WalkOut->Play();
        return;
    }
    WinLevel().Forget();
}

void ChooseDressGameController::StopAll() {
    // Idle has no stopped handler here, so stopping it for a verdict starts no further step.
    for (Director* director : {Angry.Get(), Victory.Get(), WalkIn.Get(), WalkOut.Get(), Idle.Get()}) director->Stop();
}

engine::Task<void> ChooseDressGameController::DestroyLevel() {
    HideLevelMrec();
    // Null when the popup never finished opening.
    if (screenPresenter) screenPresenter->CloseView();
    co_return;
}

ENGINE_REGISTER_TYPE(ChooseDressGameController, "Lumbrix.") {
    engine::content::RegisterComponent<ChooseDressGameController>(module, names)
        .Base<game::BaseGameplayController>();
    engine::di::Injectable<ChooseDressGameController>();
}

} // namespace minigames
