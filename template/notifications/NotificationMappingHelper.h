#pragma once

#include "engine/di/Deps.h"
#include "foundation/config/VuskConfig.h"

#include <map>
#include <memory>
#include <string>

namespace game_template {

// Fills the placeholders of a notification text: "{name}" becomes the entry of ReplacementCustoms
// under "name", or else the game's name.
class NotificationMappingHelper {
public:
    using Dependencies = engine::di::Deps<foundation::VuskConfig>;
    explicit NotificationMappingHelper(std::shared_ptr<foundation::VuskConfig> vuskConfig);

    // Nothing fills it yet; a game may.
    std::map<std::string, std::string> ReplacementCustoms;

    // The text of key `input` with every "{...}" replaced. The notification texts are not
    // localised, so the text is the key itself.
    std::string GetFormatString(const std::string& input) const;
    std::string GetReplacement(std::string id) const;

private:
    std::shared_ptr<foundation::VuskConfig> vuskConfig;
};

} // namespace game_template
