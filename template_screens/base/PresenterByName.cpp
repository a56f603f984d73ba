#include "template_screens/base/PresenterByName.h"

#include "engine/log/Log.h"
#include "template/utilities/PresenterTypes.h"

#include <optional>

namespace template_screens {

// The name is taken by value, so the coroutine owns its text however long the caller's string
// lives.
engine::Task<std::shared_ptr<screens::IScreenPresenter>> OpenPresenterByName(screens::IScreenManager& screenManager,
                                                                             std::string name) {
    const std::optional<engine::TypeKey> presenter = game_template::PresenterTypes::Find(name);
    // Tested before the manager is asked, so an unknown name leaves the screens untouched.
    if (!presenter) {
        engine::Log::Error("No " + name + " in the game to open");
        co_return nullptr;
    }
    co_return co_await screenManager.OpenScreen(*presenter);
}

} // namespace template_screens
