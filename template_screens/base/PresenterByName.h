#pragma once

#include "engine/tasks/Task.h"
#include "screens/manager/IScreenManager.h"

#include <memory>
#include <string>

namespace template_screens {

// Opens the presenter registered under that short name, for a screen of another screen group
// that the caller does not include. The presenter registers itself injectable. A name the
// program lacks is logged as an error and opens nothing (null).
engine::Task<std::shared_ptr<screens::IScreenPresenter>> OpenPresenterByName(screens::IScreenManager& screenManager,
                                                                             std::string name);

} // namespace template_screens
