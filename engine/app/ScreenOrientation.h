#pragma once

#include <string_view>

namespace engine {

// How the game's screen is laid out; AutoRotation follows the device.
enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The enumerator's name ("Portrait"), the form the logs write.
std::string_view ToString(ScreenOrientation orientation);

} // namespace engine
