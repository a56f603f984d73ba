#pragma once

#include "engine/tasks/Task.h"

#include <string>

// The hook through which user-facing texts (notification texts) would be translated. The game
// ships one language: a text is its own entry key.
namespace game_template::LocalizationHelper {

// Completes at once with entryKey; the table is not read.
engine::Task<std::string> GetLocalizationString(std::string tableName, std::string entryKey);

} // namespace game_template::LocalizationHelper
