#pragma once

#include "engine/di/Deps.h"
#include "engine/di/EntryPoints.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "game/states/IDecorModeManager.h"

#include <functional>
#include <memory>

namespace game_template {
class IStateMachine;
}
namespace screens {
class IScreenManager;
}

namespace decor {

class DecorRoomScreenPresenter;
class DecorScreenHelper;

// Entry to and exit from decor mode, for the game's HUD and pre-play: the root canvas to overlay,
// the game state machine to the decor state, and the exit action kept for the decor screen's back
// button. The decor room screen first opened is kept until the scene's container goes (the screen
// holds this manager, so the container's dispose breaks the pair).
class DecorModeManager : public game::IDecorModeManager, public engine::di::IDisposable {
public:
    using Dependencies = engine::di::Deps<game_template::IStateMachine, DecorScreenHelper, screens::IScreenManager>;
    DecorModeManager(std::shared_ptr<game_template::IStateMachine> stateMachine,
                     std::shared_ptr<DecorScreenHelper> decorScreenHelper,
                     std::shared_ptr<screens::IScreenManager> screenManager);

    void EnterDecorMode(std::function<void()> exitDecorState) override;
    // The kept exit action, when there is one.
    void ExitDecorState();
    // Kept only when none is held yet.
    void SetDecorPresenter(std::shared_ptr<DecorRoomScreenPresenter> presenter);
    // Closes the kept decor room screen when it is open.
    void CloseDecorScreen() override;
    // The not-enough-money popup, offering 50 coins.
    virtual void NotEnoughMoney();

    const std::shared_ptr<DecorRoomScreenPresenter>& DecorRoomScreen() const { return decorRoomScreenPresenter; }

    // Lets go of the kept screen and exit action.
    void Dispose() override;

private:
    std::shared_ptr<game_template::IStateMachine> stateMachine;
    std::shared_ptr<DecorScreenHelper> decorScreenHelper;
    std::shared_ptr<screens::IScreenManager> screenManager;
    engine::Ref<engine::ui::Canvas> canvas;
    std::function<void()> exitDecorState;
    std::shared_ptr<DecorRoomScreenPresenter> decorRoomScreenPresenter;
};

} // namespace decor
