#pragma once

#include "game/controllers/BaseGameplayController.h"

#include <memory>

namespace minigames {

class MiniGameDeleteMessageUIPresenter;

// Level 5: the delete-messages phone, opened at init inside the level's canvas; the popup ends
// the level through the level manager and stays behind the win or lose flow until the level goes.
class DeleteMessageController : public game::BaseGameplayController {
public:
    // Opens the popup, moves it under CanvasSpace (local values kept), then the base's set-up.
    engine::Task<void> InitLevel() override;
    // Closes the popup.
    engine::Task<void> DestroyLevel() override;

    const std::shared_ptr<MiniGameDeleteMessageUIPresenter>& Presenter() const { return presenter; }

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<MiniGameDeleteMessageUIPresenter> presenter;

    BOOST_DESCRIBE_CLASS(DeleteMessageController, (game::BaseGameplayController), (), (), ())
};

} // namespace minigames
