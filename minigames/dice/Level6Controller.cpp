/*
 * Runs a two-throw dice duel from a single button. A press goes through RollDice to RollDiceAsync,
 * where oppositeValue decides whose throw it is: at zero, StartPhase rolls and stores the
 * opponent's result there; otherwise the roll is the player's and EndPhase compares the two.
 * EndPhase changes the outfit, sets the value back to zero and picks between win, next phase and
 * popup. Construct and InitLevel have to come first, as they supply the audio helper, the clothes
 * list and the button listener.
 */
#include "minigames/dice/Level6Controller.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/RegisterType.h"
#include "game/data/ConstantKeys.h"
#include "minigames/dice/Lv6VeryClosePopupPresenter.h"

#include <string>
#include <utility>

namespace minigames {

namespace {

// The match is case-sensitive and works at any position in the name: "long_hair" is left out of
// the duel, "Hair" is not.
bool IsHair(const engine::SceneObject& piece) { return piece.Name().find("hair") != std::string::npos; }

} // namespace

void Level6Controller::Construct(std::shared_ptr<game_template::IStateMachine> gameStateMachine,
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
    BaseGameplayController::Construct(std::move(gameStateMachine), std::move(screenManager), std::move(levelManager),
                                      std::move(userLocalData), std::move(signalBus), std::move(playerInputManager),
                                      std::move(adServiceWrapper), std::move(adsHelper), std::move(audioService),
                                      std::move(gameRemoteConfig));
    // The qualifier is needed because the parameter hides the member of the same name.
    this->audioHelper = std::move(audioHelper);
}

engine::Task<void> Level6Controller::InitLevel() {
    co_await BaseGameplayController::InitLevel();
    oppositeValue = 0;
    phaseCount = 0;
    // Copies the list of refs, not the pieces. Without girlClothes the list is empty, so EndPhase
    // finds nothing on and the first full phase wins.
    clothes = girlClothes ? girlClothes->currentParts : std::vector<engine::Ref<engine::SceneObject>>{};
    // The handle is kept so that EndLevel can remove this one listener.
    rollListener_ = RollButton->OnClick().Add(engine::Action<>::Handler::Bind(this, &Level6Controller::RollDice));
    diceController->diceRigidbody->isKinematic = true;
}

engine::Task<void> Level6Controller::EndLevel() {
    if (RollButton) {
        RollButton->OnClick().Remove(rollListener_);
        SetRollButtonShown(false);
    }
    co_return;
}

void Level6Controller::RollDice() { RollDiceAsync().Forget(); }

engine::Task<void> Level6Controller::RollDiceAsync() {
    // Taken before the wait, since the controller may be destroyed while the die rolls; the check
    // after the wait then throws before a member is touched.
    const engine::CancellationToken life = GetCancellationTokenOnDestroy();
    audioHelper->PlaySound("SFX_RollDice");
    if (oppositeValue == 0) {
        StartPhase().Forget();
        co_return;
    }
    // Hidden during the throw so that a second press can't start another roll. EndPhase shows it
    // again unless the level is won.
    SetRollButtonShown(false);
    const int result = co_await diceController->RollDiceRandomly();
    life.ThrowIfCancellationRequested();
    EndPhase(result);
}

engine::Task<void> Level6Controller::StartPhase() {
    const engine::CancellationToken life = GetCancellationTokenOnDestroy();
    SetRollButtonShown(false);
    diceController->diceRigidbody->isKinematic = true;
    ResultText->SetText("");
    const int result = co_await diceController->RollDiceRandomly();
    life.ThrowIfCancellationRequested();
    // Zero means "no throw yet", so a throw has to be non-zero, or the next press would again
    // count as the opponent's.
    oppositeValue = result;
    ResultText->SetText(std::to_string(oppositeValue));
    SetRollButtonShown(true);
}

void Level6Controller::EndPhase(int result) {
    engine::SceneObject* piece = nullptr;
    if (result > oppositeValue) {
        // Takes the first piece still on: with A, B and C on, a 5 against a 3 removes A.
        for (const auto& candidate : clothes) {
            if (candidate && !IsHair(*candidate) && candidate->ActiveSelf()) {
                piece = candidate.Get();
                break;
            }
        }
    } else if (result < oppositeValue) {
        // Searched from the back, so the piece taken off last returns first: with A and B off and
        // C on, a 2 against a 4 puts B back. A tie reaches neither search and changes nothing.
        for (auto it = clothes.rbegin(); it != clothes.rend(); ++it) {
            if (*it && !IsHair(**it) && !(*it)->ActiveSelf()) {
                piece = it->Get();
                break;
            }
        }
    }
    if (piece != nullptr) {
        audioHelper->PlaySound("SFX_ChangeClothes");
        piece->SetActive(!piece->ActiveSelf());
    }
    oppositeValue = 0;
    bool anyOn = false;
    for (const auto& candidate : clothes) anyOn |= candidate && !IsHair(*candidate) && candidate->ActiveSelf();
    if (!anyOn) {
        WinLevel().Forget();
        return;
    }
    // With a limit of 3, the first three phases raise the count from 0 to 3 and return here; the
    // fourth finds 3 and goes on to the popup, and the count stays at 3.
    if (phaseCount < game::StaticValue::Level6PhaseCount) {
        SetRollButtonShown(true);
        ++phaseCount;
        return;
    }
    // From the fourth phase on, each phase without the win offers the last chance again.
    screenManager->OpenScreen<Lv6VeryClosePopupPresenter>().Forget();
    // The popup isn't awaited, so the duel is already set for another phase when it closes.
    SetRollButtonShown(true);
    ResultText->SetText("");
}

void Level6Controller::SetRollButtonShown(bool shown) { RollButton->GetSceneObject()->SetActive(shown); }

ENGINE_REGISTER_TYPE(Level6Controller, "Lumbrix.") {
    engine::content::RegisterComponent<Level6Controller>(module, names).Base<game::BaseGameplayController>();
    engine::di::Injectable<Level6Controller>();
}

} // namespace minigames
