#pragma once

#include "foundation/log/ILogService.h"
#include "screens/manager/IScreenManager.h"

#include <string_view>

namespace template_screens {

// Opens, without waiting, the screen of the presenter class registered under that short name; a
// class of another screen group the template screens need not include. A name the program has no
// presenter for is an error line.
void OpenScreenByName(screens::IScreenManager& screenManager, foundation::ILogService& logger, std::string_view presenterName);

} // namespace template_screens
