#pragma once

#include "platform/device/IHaptics.h"

#include <vector>

namespace platform {

// Haptics on Linux: nothing vibrates; the presets played are recorded, in order, for tests.
class LocalHaptics final : public IHaptics {
public:
    void PlayPreset(HapticPreset preset) override { played_.push_back(preset); }

    const std::vector<HapticPreset>& Played() const { return played_; }
    void Clear() { played_.clear(); }

private:
    std::vector<HapticPreset> played_;
};

} // namespace platform
