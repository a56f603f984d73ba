#pragma once

#include "meta/cheat/ICheatDetector.h"

namespace meta {

// Three presses of the primary pointer, each within tapThreshold seconds (unscaled) of the last.
class TripleTapCheatDetector final : public ICheatDetector {
public:
    explicit TripleTapCheatDetector(float tapThreshold) : tapThreshold(tapThreshold) {}

    bool Check() override;

private:
    float tapThreshold;
    int tapCount = 0;
    float lastTapTime = 0.0f;
};

} // namespace meta
