#pragma once

#include "engine/time/TimeSpan.h"

#include <optional>
#include <string>

namespace game_template {

class INotificationService {
public:
    virtual ~INotificationService() = default;
    // Schedules the notification of that id now; without a delay, after its row's own.
    virtual void SetupCustomNotification(std::string notificationId, std::optional<engine::TimeSpan> delayTime) = 0;
};

} // namespace game_template
