#pragma once

#include "screens/presenters/NotificationType.h"

#include <functional>
#include <string>

namespace screens {

// What the stock popup shows and what its buttons do. Every action may be empty.
class NotificationPopupModel {
public:
    std::string Title;
    std::string Content;
    NotificationType Type = NotificationType::Close;

    std::function<void()> OkAction;
    std::function<void()> OkNoticeAction;
    std::function<void()> CancelAction;
    std::function<void()> CloseAction;
};

} // namespace screens
