#pragma once

namespace game_template {

// A system permission dialog may now cover the game.
class OnRequestPermissionStartSignal {};

class OnRequestPermissionCompleteSignal {
public:
    bool IsGranted = false;
};

} // namespace game_template
