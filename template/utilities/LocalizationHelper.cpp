/*
 * The coroutine returns its own by-value copy of the key, awaiting nothing.
 */
#include "template/utilities/LocalizationHelper.h"

namespace game_template::LocalizationHelper {

engine::Task<std::string> GetLocalizationString([[maybe_unused]] std::string tableName, std::string entryKey) {
    co_return entryKey;
}

} // namespace game_template::LocalizationHelper
