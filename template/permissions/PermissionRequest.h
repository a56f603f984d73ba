#pragma once

#include "platform/permissions/IPermissions.h"

#include <string>
#include <string_view>

namespace game_template {

enum class PermissionRequest {
    Camera = 0,
    Microphone = 1,
    Notification = 2,
    FineLocation = 3,
    CoarseLocation = 4,
    ExternalStorageRead = 5,
    ExternalStorageWrite = 6,
};

// The request's enumerator name ("Camera"); a value outside the enumeration gives its number.
std::string ToString(PermissionRequest request);

namespace PermissionHelper {
// The Android permission name; a value outside the enumeration is an ArgumentOutOfRangeException
// on "permission".
std::string ToPermissionString(PermissionRequest request);
// The device's API level.
int GetSDKVersionInt(const platform::IPermissions& permissions);
} // namespace PermissionHelper

} // namespace game_template
