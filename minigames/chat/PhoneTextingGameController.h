#pragma once

#include "engine/tasks/Task.h"
#include "game/controllers/BaseGameplayController.h"

#include <memory>

namespace minigames {

class PhoneTextingScreenPresenter;

// Level 1: the whole level is a phone chat with the partner (rows 1 to 4), won when it ends. It
// never loses. The level's own set-up (camera, MREC, models) is not run.
class PhoneTextingGameController : public game::BaseGameplayController {
public:
    // Opens the chat on its rows; the rows start with StartLevel.
    engine::Task<void> InitLevel() override;
    engine::Task<void> StartLevel() override;

    // The contact's name, also the key of its avatar.
    static constexpr const char* kTargetName = "Mira";

protected:
    // Closes the chat, which stops it where it stood.
    void OnDestroy() override;

private:
    std::shared_ptr<PhoneTextingScreenPresenter> phoneTextingScreenPresenter;

    BOOST_DESCRIBE_CLASS(PhoneTextingGameController, (game::BaseGameplayController), (), (), ())
};

} // namespace minigames
