#pragma once

#include <functional>
#include <string>

namespace platform {

// The platform's runtime permissions by their Android names ("android.permission.CAMERA"), the
// notification package's permission status and the platform's API level.
enum class NotificationPermissionStatus {
    NotRequested = 0,
    Allowed = 1,
    Denied = 2,
    DeniedDontAskAgain = 3,
    RequestPending = 4,
    NotificationsBlockedForApp = 5,
};

// Each callback gets the permission's name; they run on the main thread.
struct PermissionCallbacks {
    std::function<void(const std::string&)> PermissionGranted;
    std::function<void(const std::string&)> PermissionDenied;
    std::function<void(const std::string&)> PermissionDeniedAndDontAskAgain;
};

class IPermissions {
public:
    virtual ~IPermissions() = default;
    virtual bool HasUserAuthorizedPermission(const std::string& permission) const = 0;
    // Shows the system's request; one of the callbacks runs with the user's answer.
    virtual void RequestUserPermission(const std::string& permission, PermissionCallbacks callbacks) = 0;
    virtual NotificationPermissionStatus GetNotificationPermissionStatus() const = 0;
    virtual int SdkVersion() const = 0;
};

} // namespace platform
