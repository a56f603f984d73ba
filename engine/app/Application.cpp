/*
 * Holds the version text, the two orientations and the quit request in one process-wide record,
 * created on first use and shared by the static accessors. Setters overwrite a field and notify
 * nobody, so readers have to poll. Quit only raises a flag, which stays up until Reset puts a
 * fresh record in place. Nothing here takes a lock.
 */
#include "engine/app/Application.h"

#include <utility>

namespace engine {

namespace {

struct State {
    std::string version;
    engine::DeviceOrientation device = DeviceOrientation::Portrait;
    engine::ScreenOrientation screen = ScreenOrientation::Portrait;
    bool quitRequested = false;
};

State& Current() {
    static State state;
    return state;
}

} // namespace

// The reference points at the stored string, so a later SetVersion or Reset changes what a holder
// of it sees.
const std::string& Application::Version() { return Current().version; }
void Application::SetVersion(std::string version) { Current().version = std::move(version); }

DeviceOrientation Application::DeviceOrientation() { return Current().device; }
// The engine:: qualifier is required: after Application::, the plain name finds the getter, not
// the enum.
void Application::SetDeviceOrientation(engine::DeviceOrientation orientation) { Current().device = orientation; }
ScreenOrientation Application::ScreenOrientation() { return Current().screen; }
void Application::SetScreenOrientation(engine::ScreenOrientation orientation) { Current().screen = orientation; }

void Application::Quit() { Current().quitRequested = true; }
bool Application::QuitRequested() { return Current().quitRequested; }

void Application::Reset() { Current() = State{}; }

std::string_view ToString(engine::DeviceOrientation orientation) {
    switch (orientation) {
    case DeviceOrientation::Unknown: return "Unknown";
    case DeviceOrientation::Portrait: return "Portrait";
    case DeviceOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
    case DeviceOrientation::LandscapeLeft: return "LandscapeLeft";
    case DeviceOrientation::LandscapeRight: return "LandscapeRight";
    case DeviceOrientation::FaceUp: return "FaceUp";
    case DeviceOrientation::FaceDown: return "FaceDown";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

std::string_view ToString(engine::ScreenOrientation orientation) {
    switch (orientation) {
    case ScreenOrientation::Unknown: return "Unknown";
    case ScreenOrientation::Portrait: return "Portrait";
    case ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
    case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
    case ScreenOrientation::LandscapeRight: return "LandscapeRight";
    case ScreenOrientation::AutoRotation: return "AutoRotation";
    }
    return "Unknown";
}

} // namespace engine
