/*
 * Plain settings for quest notifications and sounds, held by the feature settings as
 * questSystemConfig. Each sound has its own switch beside its key, and both start off.
 */
#pragma once

#include <boost/describe.hpp>

#include <string>

namespace game_template {

// The quests' notification and sounds.
struct QuestSystemConfig {
    int showNotificationAfterSession = 0;
    bool enableQuestClaimSound = false;
    std::string questClaimSoundKey; // empty: none
    bool enableQuestNotificationSoundKey = false;
    std::string questNotificationSoundKey; // empty: none
};
// A new field must be listed here as well to be part of the description.
BOOST_DESCRIBE_STRUCT(QuestSystemConfig, (),
                      (showNotificationAfterSession, enableQuestClaimSound, questClaimSoundKey,
                       enableQuestNotificationSoundKey, questNotificationSoundKey))

} // namespace game_template
