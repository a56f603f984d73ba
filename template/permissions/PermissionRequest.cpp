/*
 * Translates permission requests into display names and Android permission strings through one
 * table indexed by the enumerator's value. Both translations share the same bounds-checked lookup
 * and differ only in how they treat a value it does not find.
 */
#include "template/permissions/PermissionRequest.h"

#include "engine/core/Exceptions.h"

#include <array>

namespace game_template {

namespace {
struct Names {
    std::string_view name;
    std::string_view android;
};
// Position is the key: index 2 answers Notification = 2. Rows must keep the enumeration's order,
// and a new enumerator needs a row at its own value.
constexpr std::array<Names, 7> kRequests{{
    {"Camera", "android.permission.CAMERA"},
    {"Microphone", "android.permission.RECORD_AUDIO"},
    {"Notification", "android.permission.POST_NOTIFICATIONS"},
    {"FineLocation", "android.permission.ACCESS_FINE_LOCATION"},
    {"CoarseLocation", "android.permission.ACCESS_COARSE_LOCATION"},
    {"ExternalStorageRead", "android.permission.READ_EXTERNAL_STORAGE"},
    {"ExternalStorageWrite", "android.permission.WRITE_EXTERNAL_STORAGE"},
}};

// An enumeration variable can hold a number cast from elsewhere, so both ends are checked: 6 gives
// the last row, while -1 and 7 give null.
const Names* Find(PermissionRequest request) {
    const auto index = static_cast<int>(request);
    return index >= 0 && index < static_cast<int>(kRequests.size()) ? &kRequests[static_cast<std::size_t>(index)]
                                                                    : nullptr;
}
} // namespace

std::string ToString(PermissionRequest request) {
    const Names* names = Find(request);
    return names != nullptr ? std::string(names->name) : std::to_string(static_cast<int>(request));
}

namespace PermissionHelper {

std::string ToPermissionString(PermissionRequest request) {
    const Names* names = Find(request);
    if (names == nullptr) {
        throw engine::ArgumentOutOfRangeException("permission", std::to_string(static_cast<int>(request)),
                                                  "Permission Not Implemented");
    }
    return std::string(names->android);
}

int GetSDKVersionInt(const platform::IPermissions& permissions) { return permissions.SdkVersion(); }

} // namespace PermissionHelper

} // namespace game_template
