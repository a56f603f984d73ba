/*
 * Keeps channels, scheduled notifications and the opening notification in memory. Sending depends
 * on an earlier registration of the channel, while the opening notification is set separately and
 * is untouched by sending or cancelling.
 */
#include "platform/notifications/LocalNotificationCenter.h"

#include "engine/log/Log.h"
#include "platform/sdk/OutsideText.h"

#include <utility>

namespace platform {

namespace {

// Cleans one outside text; true when it had to change.
bool CleanText(std::string& text) {
    auto clean = OutsideText::Clean(text, LocalNotificationCenter::kMaxTextBytes);
    const bool changed = clean != text;
    text = std::move(clean);
    return changed;
}

} // namespace

// Registering an Id again replaces the earlier channel.
void LocalNotificationCenter::RegisterNotificationChannel(const NotificationChannel& channel) { channels_[channel.Id] = channel; }

int LocalNotificationCenter::SendNotification(const LocalNotification& notification, const std::string& channelId) {
    if (!channels_.contains(channelId)) {
        engine::Log::Warning("Notifications: no channel " + OutsideText::Clean(channelId, 64) + "; notification dropped");
        return -1;
    }
    // Ids start at 1 and continue after a cancel, so a cancelled id is not handed out again; a
    // dropped notification uses none.
    const int id = ++nextId_;
    scheduled_.push_back(Scheduled{id, channelId, notification});
    return id;
}

void LocalNotificationCenter::CancelAllNotifications() {
    scheduled_.clear();
    ++cancels_;
}

void LocalNotificationCenter::SetOpenedBy(std::optional<LocalNotification> notification) {
    if (notification) {
        bool changed = CleanText(notification->Title);
        // CleanText stands before || because the operator would otherwise skip the cleaning once
        // an earlier text had changed.
        changed = CleanText(notification->Text) || changed;
        changed = CleanText(notification->IntentData) || changed;
        if (changed) {
            engine::Log::Warning("Notifications: the opening notification's texts were not well-formed UTF-8 of at most " +
                                 std::to_string(kMaxTextBytes) + " bytes; cleaned");
        }
    }
    openedBy_ = std::move(notification);
}

} // namespace platform
