/*
 * Names the haptic presets with fixed numbers, described for lookup by name or value.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace game_template {

// The haptic preset of a button click.
enum class VibrationPresetType : int {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    // Minus one keeps None outside the presets, which run from 0 to 8.
    None = -1,
};
BOOST_DESCRIBE_ENUM(VibrationPresetType, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact,
                    RigidImpact, SoftImpact, None)

} // namespace game_template
