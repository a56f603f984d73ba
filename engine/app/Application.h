#pragma once

#include "engine/app/DeviceOrientation.h"
#include "engine/app/ScreenOrientation.h"

#include <string>

namespace engine {

// What the platform tells the game about the application and the device it runs on. Set by the
// runner and by tests; main thread only. The lifecycle notifications are ApplicationEvents.
class Application {
public:
    // The build's version text as the store knows it; empty until the runner sets it.
    static const std::string& Version();
    static void SetVersion(std::string version);

    // Portrait until set: the game is a portrait phone game.
    static engine::DeviceOrientation DeviceOrientation();
    static void SetDeviceOrientation(engine::DeviceOrientation orientation);
    static engine::ScreenOrientation ScreenOrientation();
    static void SetScreenOrientation(engine::ScreenOrientation orientation);

    // Asks the platform to end the application; the runner stops after the frame and quits as the
    // device would (ApplicationEvents::Quit, then the teardown).
    static void Quit();
    static bool QuitRequested();

    // Back to the start values.
    static void Reset();
};

} // namespace engine
