#pragma once

#include <string_view>

namespace engine {

// How the device is held, as its motion sensors report it.
enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

// The enumerator's name ("LandscapeLeft"), the form the logs write.
std::string_view ToString(DeviceOrientation orientation);

} // namespace engine
