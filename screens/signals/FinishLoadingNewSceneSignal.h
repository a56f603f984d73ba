#pragma once

namespace screens {

// The new scene is active.
struct FinishLoadingNewSceneSignal {
};

} // namespace screens
