/*
 * Turns a presenter's short name into its type key and asks the screen manager to open that type,
 * without waiting; an unknown name is logged and nothing opens.
 */
#include "template_screens/home/ScreenByName.h"

#include "template/utilities/PresenterTypes.h"

#include <string>

namespace template_screens {

void OpenScreenByName(screens::IScreenManager& screenManager, foundation::ILogService& logger, std::string_view presenterName) {
    const std::optional<engine::TypeKey> presenter = game_template::PresenterTypes::Find(presenterName);
    if (!presenter) {
        logger.Error(std::string(presenterName) + " is not a screen of this program.");
        return;
    }
    screenManager.OpenScreen(*presenter).Forget();
}

} // namespace template_screens
