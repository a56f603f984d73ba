#pragma once

#include "game/controllers/BaseActionGameplayController.h"

namespace minigames {

// Level 30: powder dragged over the baby cleans its spots; the spots' OnCleaned are bound to
// OnTargetCompleted, and allTargetCompleted (all spots clean) to the win.
class Level30CleanBabyController : public game::BaseActionGameplayController {
private:
    BOOST_DESCRIBE_CLASS(Level30CleanBabyController, (game::BaseActionGameplayController), (), (), ())
};

} // namespace minigames
