#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace platform {

// The device's local notifications: channels, notifications scheduled for a time, and the one
// whose tap opened the application.
enum class NotificationImportance { None, Low, Default, High };

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    NotificationImportance Importance = NotificationImportance::Default;
};

struct LocalNotification {
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    std::chrono::system_clock::time_point FireTime{};
    // Data the application attached, handed back when the notification opens it.
    std::string IntentData;
};

class INotificationCenter {
public:
    virtual ~INotificationCenter() = default;
    virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
    // The notification's id, or -1 when the channel is unknown (the notification is dropped).
    virtual int SendNotification(const LocalNotification& notification, const std::string& channelId) = 0;
    // Cancels every scheduled notification and removes every shown one.
    virtual void CancelAllNotifications() = 0;
    virtual std::optional<LocalNotification> GetLastNotificationIntent() const = 0;
};

} // namespace platform
