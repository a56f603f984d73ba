#pragma once

#include "game/controllers/BaseGameplayController.h"

#include <memory>

namespace minigames {

class PhoneTextingScreenPresenter;

// Level 3: the template plays its own scene until it calls InitChat; then a chat with "Mom"
// (rows 5 to 15), won when it ends. It never loses.
class Level3RemakeController : public game::BaseGameplayController {
public:
    // Opens the chat and starts it at once. Not awaited.
    void InitChat();

    static constexpr const char* kTargetName = "Mom";
    static constexpr const char* kTargetSpriteAddress = "Rosa";

protected:
    void OnDestroy() override;

private:
    engine::Task<void> OpenChat(engine::CancellationToken life);

    std::shared_ptr<PhoneTextingScreenPresenter> phoneTextingScreenPresenter;

    BOOST_DESCRIBE_CLASS(Level3RemakeController, (game::BaseGameplayController), (), (), ())
};

} // namespace minigames
