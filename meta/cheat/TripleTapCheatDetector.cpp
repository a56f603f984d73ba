/*
 * Counts presses by the gap to the previous one. With a threshold of 0.5, presses at 10.0, 10.4
 * and 10.8 complete on the third; a third at 11.0 would restart the count at 1.
 */
#include "meta/cheat/TripleTapCheatDetector.h"

#include "engine/runtime/Input.h"
#include "engine/runtime/Time.h"

namespace meta {

bool TripleTapCheatDetector::Check() {
    const float now = engine::Time::UnscaledTime();
    bool completed = false;
    if (engine::Input::GetPrimaryPointerDown()) {
        tapCount = now - lastTapTime < tapThreshold ? tapCount + 1 : 1;
        lastTapTime = now;
        if (tapCount >= 3) {
            tapCount = 0;
            completed = true;
        }
    }
    if (now - lastTapTime > tapThreshold) tapCount = 0;
    return completed;
}

} // namespace meta
