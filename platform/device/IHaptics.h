#pragma once

namespace platform {

// The haptics package's preset patterns; the numbers are the game's vibration preset numbers.
enum class HapticPreset {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
};

class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void PlayPreset(HapticPreset preset) = 0;
};

} // namespace platform
