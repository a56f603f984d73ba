#pragma once

#include "template/config/VibrationPresetType.h"

namespace game_template {

class IVibrationService {
public:
    virtual ~IVibrationService() = default;
    // Plays the preset when the player's vibration switch is on, nothing otherwise.
    virtual void PlayPresetType(VibrationPresetType preset) = 0;
};

} // namespace game_template
