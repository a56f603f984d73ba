#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/controllers/BaseGameplayController.h"
#include "game/controllers/CharacterClotheController.h"
#include "game/helpers/AudioHelper.h"
#include "minigames/dice/DiceController.h"

#include <memory>
#include <vector>

namespace minigames {

// The dice duel: a phase is two presses of the roll button, the opponent's throw and then the
// player's. A higher throw takes one piece of the girl's outfit off, a lower one puts one back;
// pieces named with "hair" never count. No piece left on wins; from the fourth phase on, a phase
// without the win opens the last-chance popup.
class Level6Controller : public game::BaseGameplayController {
public:
    using InjectDependencies =
        foundation::InjectAttribute<game_template::IStateMachine, screens::IScreenManager, game::LevelManager,
                                    game::UserLocalData, foundation::SignalBus, game::PlayerInputManager,
                                    game_template::QentroAdServiceWrapper, game::AdsHelper, foundation::IAudioService,
                                    game::GameRemoteConfig, game::AudioHelper>;
    void Construct(std::shared_ptr<game_template::IStateMachine> gameStateMachine,
                   std::shared_ptr<screens::IScreenManager> screenManager,
                   std::shared_ptr<game::LevelManager> levelManager, std::shared_ptr<game::UserLocalData> userLocalData,
                   std::shared_ptr<foundation::SignalBus> signalBus,
                   std::shared_ptr<game::PlayerInputManager> playerInputManager,
                   std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper,
                   std::shared_ptr<game::AdsHelper> adsHelper, std::shared_ptr<foundation::IAudioService> audioService,
                   std::shared_ptr<game::GameRemoteConfig> gameRemoteConfig,
                   std::shared_ptr<game::AudioHelper> audioHelper);

    // The base set-up, then a fresh duel: the roll button listens, the die rests.
    engine::Task<void> InitLevel() override;
    // The roll button stops listening and hides.
    engine::Task<void> EndLevel() override;
    // The roll button: the opponent's throw when the phase has none yet, else the player's.
    void RollDice();
    void EndPhase(int result);

    engine::Ref<game::CharacterClotheController> girlClothes;
    std::vector<engine::Ref<engine::SceneObject>> clothes;
    engine::Ref<DiceController> diceController;
    engine::Ref<engine::ui::Button> RollButton;
    engine::Ref<engine::ui::Text> ResultText;
    int oppositeValue = 0;
    int phaseCount = 0;

private:
    engine::Task<void> RollDiceAsync();
    engine::Task<void> StartPhase();
    void SetRollButtonShown(bool shown);

    std::shared_ptr<game::AudioHelper> audioHelper;
    engine::Action<>::Handler rollListener_;

    BOOST_DESCRIBE_CLASS(Level6Controller, (game::BaseGameplayController),
                         (girlClothes, diceController, RollButton, ResultText), (), ())
};

} // namespace minigames
