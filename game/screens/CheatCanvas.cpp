/*
 * Turns a typed number into the current level while the game runs. Awake resolves the level
 * manager and state machine and hooks the button; a click parses the text, and a valid level
 * starts a task that changes the level and then requests pre-play. CheatLevel relies on the
 * services Awake resolved, so Awake has to come first.
 */
#include "game/screens/CheatCanvas.h"

#include "engine/content/RegisterComponent.h"
#include "engine/text/Parse.h"
#include "engine/types/RegisterType.h"
#include "foundation/di/DIExtensions.h"
#include "game/states/PrePlayGameState.h"

namespace game {

void CheatCanvas::Awake() {
    const auto container = foundation::DIExtensions::GetCurrentContainer();
    levelManager = container->Resolve<LevelManager>();
    gameStateMachine = container->Resolve<game_template::IStateMachine>();
    if (btnCheatLevel) {
        // The listener tests a Ref instead of keeping a bare pointer, so a click that arrives
        // after the panel is destroyed does nothing.
        const engine::Ref<CheatCanvas> self(this);
        btnCheatLevel->OnClick().Add([self] {
            if (self) self->CheatLevel();
        });
    }
}

// "7" gives 7; "0" parses but falls below 1, and "abc" does not parse, so both give nothing.
std::optional<int> CheatCanvas::ParseLevel(std::string_view text) {
    int level = 0;
    // Levels start at 1: a smaller number would become the stored current level.
    if (!engine::TryParseInt(text, level) || level < 1) return std::nullopt;
    return level;
}

void CheatCanvas::CheatLevel() {
    if (!inputCheatLevel) return;
    const std::optional<int> level = ParseLevel(inputCheatLevel->GetText());
    if (!level) return;
    JumpTo(levelManager, gameStateMachine, *level).Forget();
}

// Static, with both services taken by value: the coroutine frame keeps them alive even if the
// panel goes away during the wait.
engine::Task<void> CheatCanvas::JumpTo(std::shared_ptr<LevelManager> levelManager,
                                       std::shared_ptr<game_template::IStateMachine> gameStateMachine, int level) {
    auto cheat = levelManager->CheatToLevel(level);
    co_await cheat;
    // Requested only after the await, so pre-play is not entered before the level change has
    // finished.
    gameStateMachine->TransitionTo<PrePlayGameState>();
}

ENGINE_REGISTER_TYPE(CheatCanvas, "Lumbrix.") {
    engine::content::RegisterComponent<CheatCanvas>(module, names)
        .Base<engine::Component>()
        .Operation("CheatLevel", &CheatCanvas::CheatLevel);
}

} // namespace game
