#pragma once

#include <string>
#include <utility>

namespace game_template {

// The texts of one notification, placeholders filled in.
struct NotificationContent {
    NotificationContent() = default;
    NotificationContent(std::string title, std::string body) : Title(std::move(title)), Body(std::move(body)) {}
    std::string Title;
    std::string Body;
};

} // namespace game_template
