#pragma once

namespace screens {

// The loading screen is about to load the next scene.
struct StartLoadingNewSceneSignal {
};

} // namespace screens
