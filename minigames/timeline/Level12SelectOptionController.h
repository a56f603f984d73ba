#pragma once

#include "game/controllers/BaseTimelineGameplayController.h"

namespace minigames {

// Level 12: a timeline choice level whose scene shows a phone's recording screen. Its models are
// set up for one gender first; the base set-up then runs with the template's own flag.
class Level12SelectOptionController : public game::BaseTimelineGameplayController {
public:
    // SetupModel(false), then the base set-up, not awaited.
    engine::Task<void> InitLevel() override;

private:
    BOOST_DESCRIBE_CLASS(Level12SelectOptionController, (game::BaseTimelineGameplayController), (), (), ())
};

} // namespace minigames
