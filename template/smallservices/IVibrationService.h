#pragma once

#include "template/config/VibrationPresetType.h"

namespace game_template {

// Haptic feedback by preset, as the player's vibration switch allows.
class IVibrationService {
public:
    virtual ~IVibrationService() = default;
    virtual void PlayPresetType(VibrationPresetType presetType) = 0;
};

} // namespace game_template
