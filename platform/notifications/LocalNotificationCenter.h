#pragma once

#include "platform/notifications/INotificationCenter.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Local notifications on Linux: nothing is shown; channels and scheduled notifications are kept
// for tests to read. The notification that opened the application comes from outside (a test, or
// the runner): its texts are cleaned to well-formed UTF-8 of at most kMaxTextBytes, with a log line
// when anything had to be changed.
class LocalNotificationCenter final : public INotificationCenter {
public:
    struct Scheduled {
        int id = 0;
        std::string channelId;
        LocalNotification notification;
    };

    static constexpr std::size_t kMaxTextBytes = 4096;

    void RegisterNotificationChannel(const NotificationChannel& channel) override;
    int SendNotification(const LocalNotification& notification, const std::string& channelId) override;
    void CancelAllNotifications() override;
    std::optional<LocalNotification> GetLastNotificationIntent() const override { return openedBy_; }

    // Test control: the application was opened by tapping this notification.
    void SetOpenedBy(std::optional<LocalNotification> notification);

    const std::map<std::string, NotificationChannel>& Channels() const { return channels_; }
    const std::vector<Scheduled>& ScheduledNotifications() const { return scheduled_; }
    int CancelCount() const { return cancels_; }

private:
    std::map<std::string, NotificationChannel> channels_;
    std::vector<Scheduled> scheduled_;
    std::optional<LocalNotification> openedBy_;
    int nextId_ = 0;
    int cancels_ = 0;
};

} // namespace platform
