#pragma once

#include "platform/permissions/IPermissions.h"
#include "platform/sdk/SdkDispatcher.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace platform {

enum class PermissionAnswer { Granted, Denied, DeniedAndDontAskAgain };

// Runtime permissions on Linux: every permission is held and a request is granted at the next
// frame; the notification status is Allowed and the API level 34. Test controls withhold a
// permission, script how the user answers a request (and when), and change the status and level.
class LocalPermissions final : public IPermissions {
public:
    explicit LocalPermissions(engine::Runtime& runtime) : dispatcher_(runtime, CallbackThread::Main) {}

    bool HasUserAuthorizedPermission(const std::string& permission) const override;
    void RequestUserPermission(const std::string& permission, PermissionCallbacks callbacks) override;
    NotificationPermissionStatus GetNotificationPermissionStatus() const override { return notificationStatus_; }
    int SdkVersion() const override { return sdkVersion_; }

    // Test controls.
    void SetAuthorized(const std::string& permission, bool authorized) { authorized_[permission] = authorized; }
    // How the user answers requests for the permission (default Granted), and when.
    void SetAnswer(const std::string& permission, PermissionAnswer answer) { answers_[permission] = answer; }
    AnswerScript& RequestTiming() { return timing_; }
    void SetNotificationPermissionStatus(NotificationPermissionStatus status) { notificationStatus_ = status; }
    void SetSdkVersion(int level) { sdkVersion_ = level; }

    const std::vector<std::string>& Requests() const { return requests_; }

private:
    std::map<std::string, bool> authorized_;
    std::map<std::string, PermissionAnswer> answers_;
    AnswerScript timing_;
    NotificationPermissionStatus notificationStatus_ = NotificationPermissionStatus::Allowed;
    int sdkVersion_ = 34;
    std::vector<std::string> requests_;
    SdkDispatcher dispatcher_;
};

} // namespace platform
