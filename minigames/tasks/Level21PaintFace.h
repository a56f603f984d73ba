#pragma once

#include "game/controllers/BaseActionGameplayController.h"

namespace minigames {

// Level 21: the face is painted by dragging the brush onto its spots; the template wires the
// spots to the win and the smudge to the loss.
class Level21PaintFace : public game::BaseActionGameplayController {
private:
    BOOST_DESCRIBE_CLASS(Level21PaintFace, (game::BaseActionGameplayController), (), (), ())
};

} // namespace minigames
