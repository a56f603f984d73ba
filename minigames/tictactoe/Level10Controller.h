#pragma once

#include "engine/anim/PlayableDirector.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "foundation/userdata/IHandleUserDataServices.h"
#include "game/controllers/BaseGameplayController.h"
#include "game/helpers/AudioHelper.h"
#include "minigames/tictactoe/TicTacToeBoard.h"
#include "minigames/tictactoe/TicTacToeCell.h"
#include "template/controllers/QentroLevelDataController.h"
#include "template/data/QentroUserLevelData.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace minigames {

// Tic-tac-toe against a full search: the opponent plays X and opens in the centre, the player
// plays O. Three O's win at once; three X's or a full board open the lose panel (replay after a
// rewarded ad, or give up). Taps are read here, by a ray from the main camera, not through the
// touch input.
class Level10Controller : public game::BaseGameplayController {
public:
    using InjectDependencies =
        foundation::InjectAttribute<game_template::IStateMachine, screens::IScreenManager, game::LevelManager,
                                    game::UserLocalData, foundation::SignalBus, game::PlayerInputManager,
                                    game_template::QentroAdServiceWrapper, game::AdsHelper, foundation::IAudioService,
                                    game::GameRemoteConfig, game::AudioHelper, game_template::QentroLevelDataController,
                                    game_template::QentroUserLevelData, foundation::IHandleUserDataServices>;
    void Construct(std::shared_ptr<game_template::IStateMachine> gameStateMachine,
                   std::shared_ptr<screens::IScreenManager> screenManager,
                   std::shared_ptr<game::LevelManager> levelManager, std::shared_ptr<game::UserLocalData> userLocalData,
                   std::shared_ptr<foundation::SignalBus> signalBus,
                   std::shared_ptr<game::PlayerInputManager> playerInputManager,
                   std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper,
                   std::shared_ptr<game::AdsHelper> adsHelper, std::shared_ptr<foundation::IAudioService> audioService,
                   std::shared_ptr<game::GameRemoteConfig> gameRemoteConfig,
                   std::shared_ptr<game::AudioHelper> audioHelper,
                   std::shared_ptr<game_template::QentroLevelDataController> levelDataController,
                   std::shared_ptr<game_template::QentroUserLevelData> userLevelData,
                   std::shared_ptr<foundation::IHandleUserDataServices> handleUserDataServices);

    // A fresh board; play begins when the intro stops. The base set-up is not run, only the models.
    engine::Task<void> InitLevel() override;
    // Marks `cell` for the side to move, then ends the game or hands over to the opponent.
    void MakeAMove(TicTacToeCell* cell);
    // The opponent's move, (-1, -1) with no empty cell.
    std::pair<int, int> GetBestMove();
    int Minimax(int depth, bool oTurn);
    // Reads the live cells: sets xWin and oWin.
    void CheckEnd();

    engine::Ref<engine::anim::PlayableDirector> intro;
    engine::Ref<engine::anim::PlayableDirector> loop;
    engine::Ref<engine::ui::Button> restartButton;
    engine::Ref<engine::ui::Button> noThanksButton;
    engine::Ref<engine::SceneObject> losePopup;
    // Cell (row r, column c) is element 3r + c.
    std::vector<engine::Ref<TicTacToeCell>> cellsArray;
    bool playerIsX = false;

    bool isPlaying = false;
    bool allowToPlay = false;
    bool xTurn = true;
    bool xWin = false;
    bool oWin = false;
    std::array<std::array<engine::Ref<TicTacToeCell>, 3>, 3> cells{};

    static constexpr int OpeningDelayMs = 500;
    static constexpr int AnswerDelayMs = 1000;
    static constexpr int LosePanelDelayMs = 1000;

protected:
    void Update() override;

private:
    TicTacToeBoard Mirror() const;
    bool AnyEmpty() const;
    void ClearBoard();
    void OnIntroStopped(engine::anim::PlayableDirector& director);
    void BeginPlay();
    void OnRestart();
    void OnNoThanks();
    engine::Task<void> OpenInTheCentre();
    engine::Task<void> Answer();
    engine::Task<void> ShowLosePanel();

    std::shared_ptr<game::AudioHelper> audioHelper;
    std::shared_ptr<game_template::QentroLevelDataController> levelDataController;
    std::shared_ptr<game_template::QentroUserLevelData> userLevelData;
    std::shared_ptr<foundation::IHandleUserDataServices> handleUserDataServices;
    engine::Subscription introStopped_;

    BOOST_DESCRIBE_CLASS(Level10Controller, (game::BaseGameplayController),
                         (intro, loop, restartButton, noThanksButton, losePopup, cellsArray, playerIsX), (), ())
};

} // namespace minigames
