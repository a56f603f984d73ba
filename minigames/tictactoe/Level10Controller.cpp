/*
 * Runs the tic-tac-toe match as a turn loop over the scene cells, which hold the only lasting copy
 * of the board. InitLevel resets the flags and waits for the intro to stop; BeginPlay then starts
 * the match. Taps from Update and the opponent's replies from Answer both go through MakeAMove,
 * which marks, flips the turn, checks the end and picks the next step. isPlaying covers the whole
 * match, while allowToPlay opens only for the player's turn, and Update needs both. Each check or
 * search works on a fresh copy from Mirror, so no second board has to be kept in step.
 */
#include "minigames/tictactoe/Level10Controller.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Input.h"
#include "engine/scene/Camera.h"
#include "engine/tasks/Awaitables.h"
#include "engine/types/RegisterType.h"
#include "game/data/ConstantKeys.h"
#include "game/states/PrePlayGameState.h"
#include "game/states/WinGameState.h"

#include <chrono>
#include <string>
#include <utility>

namespace minigames {

using Mark = TicTacToeBoard::Mark;

void Level10Controller::Construct(std::shared_ptr<game_template::IStateMachine> gameStateMachine,
                                  std::shared_ptr<screens::IScreenManager> screenManager,
                                  std::shared_ptr<game::LevelManager> levelManager,
                                  std::shared_ptr<game::UserLocalData> userLocalData,
                                  std::shared_ptr<foundation::SignalBus> signalBus,
                                  std::shared_ptr<game::PlayerInputManager> playerInputManager,
                                  std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper,
                                  std::shared_ptr<game::AdsHelper> adsHelper,
                                  std::shared_ptr<foundation::IAudioService> audioService,
                                  std::shared_ptr<game::GameRemoteConfig> gameRemoteConfig,
                                  std::shared_ptr<game::AudioHelper> audioHelper,
                                  std::shared_ptr<game_template::QentroLevelDataController> levelDataController,
                                  std::shared_ptr<game_template::QentroUserLevelData> userLevelData,
                                  std::shared_ptr<foundation::IHandleUserDataServices> handleUserDataServices) {
    // The first ten services go to the base and are moved from here, so later code must use the
    // inherited members, not these parameters.
    BaseGameplayController::Construct(std::move(gameStateMachine), std::move(screenManager), std::move(levelManager),
                                      std::move(userLocalData), std::move(signalBus), std::move(playerInputManager),
                                      std::move(adServiceWrapper), std::move(adsHelper), std::move(audioService),
                                      std::move(gameRemoteConfig));
    // The parameters hide the fields of the same name, so this-> is required; without it each one
    // would be assigned to itself.
    this->audioHelper = std::move(audioHelper);
    this->levelDataController = std::move(levelDataController);
    this->userLevelData = std::move(userLevelData);
    this->handleUserDataServices = std::move(handleUserDataServices);
}

engine::Task<void> Level10Controller::InitLevel() {
    // Not awaited: the rest of the set-up runs without waiting for the models to finish.
    SetupModel(false).Forget();
    oWin = false;
    xWin = false;
    isPlaying = false;
    allowToPlay = false;
    xTurn = true;
    restartButton->OnClick().Add([this] { OnRestart(); });
    noThanksButton->OnClick().Add([this] { OnNoThanks(); });
    losePopup->SetActive(false);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Row 1, column 2 reads element 5. A list shorter than nine leaves the remaining
            // squares as empty references instead of reading past its end.
            const std::size_t index = static_cast<std::size_t>(3 * row + column);
            cells[row][column] = index < cellsArray.size() ? cellsArray[index] : engine::Ref<TicTacToeCell>();
        }
    }
    // Must follow the loop above, because it clears through the cells grid and not through
    // cellsArray.
    ClearBoard();
    // The subscription is kept in a member, so it is not dropped when this method returns.
    introStopped_ = intro->stopped.Subscribe(
        engine::Delegate<void(engine::anim::PlayableDirector&)>::Bind(this, &Level10Controller::OnIntroStopped));
    if (isShowMrec) ShowLevelMrec();
    co_return;
}

void Level10Controller::OnIntroStopped(engine::anim::PlayableDirector& /*director*/) { BeginPlay(); }

void Level10Controller::BeginPlay() {
    if (loop) loop->Play();
    // allowToPlay is still false here, so taps do nothing until OpenInTheCentre has placed its
    // mark.
    isPlaying = true;
    if (!playerIsX) OpenInTheCentre().Forget();
}

engine::Task<void> Level10Controller::OpenInTheCentre() {
    const engine::CancellationToken life = GetCancellationTokenOnDestroy();
    co_await engine::Delay(std::chrono::milliseconds(OpeningDelayMs), life);
    // xTurn is true at this point, so the centre gets an X and the turn passes to O. MakeAMove
    // therefore schedules no Answer, and the player may tap next.
    MakeAMove(cells[1][1].Get());
    allowToPlay = true;
}

void Level10Controller::Update() {
    if (!isPlaying || !allowToPlay || !engine::Input::GetPrimaryPointerDown()) return;
    engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return;
    const engine::Vector2 pointer = engine::Input::PrimaryPointerPosition();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay({pointer.x, pointer.y, 0.0f}), hit)) return;
    auto* cell = hit.gameObject()->GetComponent<TicTacToeCell>();
    // MakeAMove does not check the square itself, so the IsEmpty test here is what keeps a tap
    // from replacing a mark.
    if (cell != nullptr && cell->IsEmpty()) MakeAMove(cell);
}

// Needs a non-null, empty cell. The turn flips before the end check, so below xTurn already names
// the side that moves next.
void Level10Controller::MakeAMove(TicTacToeCell* cell) {
    if (xTurn) {
        audioHelper->PlaySound("SFX_X");
        cell->SetX();
    } else {
        audioHelper->PlaySound("SFX_O");
        cell->SetO();
    }
    xTurn = !xTurn;
    CheckEnd();
    if (oWin) {
        HideLevelMrec();
        engine::Log::Info("O Win");
        isPlaying = false;
        gameStateMachine->TransitionTo<game::WinGameState>();
        return;
    }
    // A full board without an O line takes the same path as three X's, so a draw counts as a loss.
    // The O win was handled above and never gets here.
    if (xWin || !AnyEmpty()) {
        isPlaying = false;
        ShowLosePanel().Forget();
        return;
    }
    if (xTurn) {
        // Closes input before the delayed reply starts; otherwise the player could tap during the
        // wait and place an X, since xTurn is already true.
        allowToPlay = false;
        Answer().Forget();
    }
}

engine::Task<void> Level10Controller::Answer() {
    const engine::CancellationToken life = GetCancellationTokenOnDestroy();
    co_await engine::Delay(std::chrono::milliseconds(AnswerDelayMs), life);
    const auto [row, column] = GetBestMove();
    // Without an empty square there is nothing to mark, and input stays closed.
    if (row < 0) co_return;
    MakeAMove(cells[row][column].Get());
    // Also runs when the reply ended the match; isPlaying is false by then, so Update still
    // ignores taps.
    allowToPlay = true;
}

engine::Task<void> Level10Controller::ShowLosePanel() {
    const engine::CancellationToken life = GetCancellationTokenOnDestroy();
    co_await engine::Delay(std::chrono::milliseconds(LosePanelDelayMs), life);
    losePopup->SetActive(true);
    // The loss is recorded only after the delay, together with the panel, not at the moment the
    // match ends.
    levelDataController->LoseCurrentLevel();
}

// Copies the marks shown in the scene into a plain board that the search can change freely. Every
// square is read without a check, so all nine must be set.
TicTacToeBoard Level10Controller::Mirror() const {
    TicTacToeBoard board;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const TicTacToeCell* cell = cells[row][column].Get();
            board.cells[row][column] = cell->HasX() ? Mark::X : cell->HasO() ? Mark::O : Mark::None;
        }
    }
    return board;
}

bool Level10Controller::AnyEmpty() const { return !Mirror().Full(); }

std::pair<int, int> Level10Controller::GetBestMove() { return Mirror().BestMove(playerIsX ? Mark::O : Mark::X); }

// oTurn chooses who moves next, but the score is always from the opponent's side. With playerIsX
// false that is X, so a line of X's at depth 2 gives 8.
int Level10Controller::Minimax(int depth, bool oTurn) {
    return Mirror().Minimax(depth, oTurn ? Mark::O : Mark::X, playerIsX ? Mark::O : Mark::X);
}

void Level10Controller::CheckEnd() {
    const TicTacToeBoard board = Mirror();
    xWin = board.Wins(Mark::X);
    // X is tested first, so both flags can never be true together.
    oWin = !xWin && board.Wins(Mark::O);
}

void Level10Controller::ClearBoard() {
    for (auto& row : cells) {
        for (auto& cell : row) {
            if (cell) cell->Clear();
        }
    }
}

void Level10Controller::OnRestart() {
    adServiceWrapper->ShowRewardedAd(std::string(game::RewardAdsPlace::ContinueXO), [this, life = engine::Ref<Level10Controller>(this)] {
        // The callback may run after this controller is gone, so the reference is checked before
        // any member is touched.
        if (!life) return;
        oWin = false;
        isPlaying = false;
        allowToPlay = false;
        xWin = false;
        // After a winning X the turn already stands at O; without this reset the new match would
        // open with an O in the centre.
        xTurn = true;
        ClearBoard();
        BeginPlay();
        losePopup->SetActive(false);
    });
}

void Level10Controller::OnNoThanks() {
    losePopup->SetActive(false);
    HideLevelMrec();
    // The status must be set before the number advances: from level 10, level 10 becomes Passed
    // and CurrentLevel then becomes 11.
    userLevelData->SetLevelStatusByLevel(userLevelData->CurrentLevel, game_template::LevelData::Status::Passed);
    userLevelData->CurrentLevel += 1;
    // The loss was saved when the panel opened; the pass and the advance must reach storage too,
    // or a restart would replay the level whose loss was counted.
    handleUserDataServices->SaveAll().Forget();
    gameStateMachine->TransitionTo<game::PrePlayGameState>();
}

ENGINE_REGISTER_TYPE(Level10Controller, "Lumbrix.") {
    engine::content::RegisterComponent<Level10Controller>(module, names).Base<game::BaseGameplayController>();
    engine::di::Injectable<Level10Controller>();
}

} // namespace minigames
