/*
 * Runs the steps that level controllers share: input, MREC, outfits and the hand-over to the win
 * or lose state. Construct has to come first, since the other methods use the stored services,
 * mostly without a null check. InitLevel leads through SetupModel to SetUpSkin, which picks two
 * outfit names from the remote configuration and the player's data and hands them to DressCouple.
 * An ending comes in through FinishGame, or directly through WinLevel or LoseLevel, and the state
 * machine takes over from there.
 */
#include "game/controllers/BaseGameplayController.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/RegisterType.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/signals/SignalBus.h"
#include "game/controllers/CharacterClotheController.h"
#include "game/data/ConstantKeys.h"
#include "game/data/UserLocalData.h"
#include "game/input/PlayerInputManager.h"
#include "game/level/GameRemoteConfig.h"
#include "game/level/LevelManager.h"
#include "game/states/LoseGameState.h"
#include "game/states/WinGameState.h"
#include "screens/manager/IScreenManager.h"
#include "template/statemachine/IStateMachine.h"

#include <utility>

namespace game {

using ECharacterGender = StaticEnum::ECharacterGender;

void BaseGameplayController::Construct(std::shared_ptr<game_template::IStateMachine> gameStateMachine,
                                       std::shared_ptr<screens::IScreenManager> screenManager,
                                       std::shared_ptr<LevelManager> levelManager,
                                       std::shared_ptr<UserLocalData> userLocalData,
                                       std::shared_ptr<foundation::SignalBus> signalBus,
                                       std::shared_ptr<PlayerInputManager> playerInputManager,
                                       std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper,
                                       std::shared_ptr<AdsHelper> adsHelper,
                                       std::shared_ptr<foundation::IAudioService> audioService,
                                       std::shared_ptr<GameRemoteConfig> gameRemoteConfig) {
    // The parameters share the fields' names, so this-> is needed to reach the fields.
    this->gameStateMachine = std::move(gameStateMachine);
    this->screenManager = std::move(screenManager);
    this->levelManager = std::move(levelManager);
    this->userLocalData = std::move(userLocalData);
    this->signalBus = std::move(signalBus);
    this->playerInputManager = std::move(playerInputManager);
    this->adServiceWrapper = std::move(adServiceWrapper);
    this->adsHelper = std::move(adsHelper);
    this->audioService = std::move(audioService);
    this->gameRemoteConfig = std::move(gameRemoteConfig);
}

engine::Task<void> BaseGameplayController::InitLevel() {
    // Taken before the wait, while the component still exists; the check after the wait then uses
    // this local and no member.
    const engine::CancellationToken life = GetCancellationTokenOnDestroy();
    if (LevelCamera) playerInputManager->ChangeCamera(LevelCamera.Get());
    if (isShowMrec) ShowLevelMrec();
    playerInputManager->SetCanPlayClickSound(true);
    // SetupModel is virtual, so an override may really wait here; the base version has no wait of
    // its own.
    co_await SetupModel(isUsingBothGender);
    // An override that awaited past the level's end must not hand its caller a live-looking level.
    life.ThrowIfCancellationRequested();
}

engine::Task<void> BaseGameplayController::StartLevel() { co_return; }

engine::Task<void> BaseGameplayController::EndLevel() { co_return; }

engine::Task<void> BaseGameplayController::ResetLevel() { co_return; }

engine::Task<void> BaseGameplayController::WinLevel() {
    playerInputManager->SetActive(false);
    // Not awaited, so a subclass whose EndLevel waits does not hold back the win state, and its
    // EndLevel may still be running when that state begins.
    EndLevel().Forget();
    gameStateMachine->TransitionTo<WinGameState>();
    co_return;
}

engine::Task<void> BaseGameplayController::LoseLevel() {
    gameStateMachine->TransitionTo<LoseGameState>();
    co_return;
}

engine::Task<void> BaseGameplayController::DestroyLevel() { co_return; }

engine::Task<void> BaseGameplayController::SetupModel(bool /*isUsingBothGender*/) {
    SetUpSkin();
    // Both models are compared with the same saved gender, so at most one is shown; a value that
    // is neither Male nor Female hides both.
    if (babyBoy) babyBoy->SetActive(userLocalData->EBabyGender == ECharacterGender::Male);
    if (babyGirl) babyGirl->SetActive(userLocalData->EBabyGender == ECharacterGender::Female);
    co_return;
}

void BaseGameplayController::SetUpSkin() {
    const ECharacterGender gender = userLocalData->ECharacterGender;
    std::string maleCloth;
    std::string femaleCloth;
    // GetStringRemote fills maleCloth even when it returns false: without the configuration it is
    // "default", while femaleCloth stays empty, a name ChangeCloth ignores.
    if (GetStringRemote(std::string(StaticRemoteParam::SkinEvent), maleCloth)) femaleCloth = maleCloth;
    // The player's pick replaces the event for the female partner only. With the event "winter"
    // and the pick "red" the names are winter for him and red for her; with the pick "default"
    // both are winter.
    if (userLocalData->SkinName != "default") femaleCloth = userLocalData->SkinName;
    DressCouple(caseLoverFemale, gender == ECharacterGender::Female, maleCloth, femaleCloth);
    DressCouple(caseLoverMale, gender == ECharacterGender::Male, maleCloth, femaleCloth);
}

void BaseGameplayController::DressCouple(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool shown,
                                         const std::string& maleCloth, const std::string& femaleCloth) {
    for (const auto& object : objects) {
        if (!object) continue;
        // Has to come before the search below, so that a model shown by this very call is already
        // active and gets dressed.
        object->SetActive(shown);
        // Only the outfits active now: a hidden model keeps its own.
        for (CharacterClotheController* clothes : object->GetComponentsInChildren<CharacterClotheController>()) {
            clothes->ChangeCloth(clothes->Gender == ECharacterGender::Male ? maleCloth : femaleCloth);
        }
    }
}

void BaseGameplayController::ShowLevelMrec() { adsHelper->ShowMREC(mrecPlace); }

// Reads the same mrecPlace as the show call, so a change of the field in between would name
// another place here.
void BaseGameplayController::HideLevelMrec() { adsHelper->HideMREC(mrecPlace); }

void BaseGameplayController::SetActivePlayerInput(bool status) { playerInputManager->SetActive(status); }

bool BaseGameplayController::GetStringRemote(const std::string& /*key*/, std::string& value) const {
    if (gameRemoteConfig == nullptr) {
        value = "default";
        return false;
    }
    value = gameRemoteConfig->skin_event;
    // An empty event also counts as success; the empty name then leaves the male partner's outfit
    // unchanged.
    return true;
}

void BaseGameplayController::FinishGame(bool isWin) {
    if (isWin) {
        // The call is virtual, so a subclass's own ending runs here.
        WinLevel().Forget();
    } else {
        LoseLevel().Forget();
    }
}

ENGINE_REGISTER_TYPE(BaseGameplayController, "Lumbrix.") {
    engine::content::RegisterComponent<BaseGameplayController>(module, names)
        .Base<engine::Component>()
        .Interface<IBaseGameplayController>()
        .Operation("WinLevel", &BaseGameplayController::WinLevel)
        .Operation("LoseLevel", &BaseGameplayController::LoseLevel)
        .Operation("FinishGame", &BaseGameplayController::FinishGame)
        .Operation("SetActivePlayerInput", &BaseGameplayController::SetActivePlayerInput)
        .Operation("SetUpSkin", &BaseGameplayController::SetUpSkin)
        .Operation("ShowLevelMrec", &BaseGameplayController::ShowLevelMrec)
        .Operation("HideLevelMrec", &BaseGameplayController::HideLevelMrec);
    engine::di::Injectable<BaseGameplayController>();
}

} // namespace game
