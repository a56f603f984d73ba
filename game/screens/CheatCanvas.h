#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/level/LevelManager.h"
#include "template/statemachine/IStateMachine.h"

#include <memory>
#include <optional>
#include <string_view>

namespace game {

// A developer panel: a typed level number and a button that makes it the current level and
// plays it from pre-play. The shipped main scene carries none.
class CheatCanvas : public engine::Component {
public:
    // The typed text as a level: a whole number of at least 1, or nothing.
    static std::optional<int> ParseLevel(std::string_view text);
    // Nothing for a text that is not a level.
    void CheatLevel();

    engine::Ref<engine::ui::Button> btnCheatLevel;
    engine::Ref<engine::ui::InputField> inputCheatLevel;

protected:
    // Takes its services from the current scene's container and binds the button.
    void Awake() override;

private:
    static engine::Task<void> JumpTo(std::shared_ptr<LevelManager> levelManager,
                                     std::shared_ptr<game_template::IStateMachine> gameStateMachine, int level);

    std::shared_ptr<LevelManager> levelManager;
    std::shared_ptr<game_template::IStateMachine> gameStateMachine;

    BOOST_DESCRIBE_CLASS(CheatCanvas, (engine::Component), (btnCheatLevel, inputCheatLevel), (), ())
};

} // namespace game
