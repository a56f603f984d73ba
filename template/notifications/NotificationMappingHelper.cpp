/*
 * Fills placeholders in notification texts: GetFormatString collects them and GetReplacement
 * supplies each value, falling back to the configured game name.
 */
#include "template/notifications/NotificationMappingHelper.h"

#include "engine/types/RegisterType.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace game_template {

NotificationMappingHelper::NotificationMappingHelper(std::shared_ptr<foundation::VuskConfig> vuskConfig)
    : vuskConfig(std::move(vuskConfig)) {}

std::string NotificationMappingHelper::GetFormatString(const std::string& input) const {
    std::string text = input;
    // Every shortest "{...}" of the text as it was, each then replaced wherever it occurs.
    std::vector<std::string> matches;
    for (std::size_t open = text.find('{'); open != std::string::npos;) {
        const std::size_t close = text.find('}', open + 1);
        // An opening brace that is never closed ends the collection and stays in the text as
        // written.
        if (close == std::string::npos) break;
        matches.push_back(text.substr(open, close - open + 1));
        open = text.find('{', close + 1);
    }
    for (const std::string& match : matches) {
        const std::string replacement = GetReplacement(match);
        // The search goes on behind the inserted text, so a replacement that contains its own
        // placeholder cannot make this loop endless.
        for (std::size_t at = text.find(match); at != std::string::npos; at = text.find(match, at + replacement.size())) {
            text.replace(at, match.size(), replacement);
        }
    }
    return text;
}

std::string NotificationMappingHelper::GetReplacement(std::string id) const {
    // Braces are dropped first, so "{name}" and "name" reach the same entry.
    id.erase(std::remove_if(id.begin(), id.end(), [](char c) { return c == '{' || c == '}'; }), id.end());
    if (const auto it = ReplacementCustoms.find(id); it != ReplacementCustoms.end()) return it->second;
    return vuskConfig->GameName();
}

ENGINE_REGISTER_TYPE(NotificationMappingHelper, "Qentro.Notification.") {
    module.Class<NotificationMappingHelper>(names);
}

} // namespace game_template
