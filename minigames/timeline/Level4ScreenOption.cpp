/*
 * Binds a picture and a click action to one option, and can be called again to reuse it.
 */
#include "minigames/timeline/Level4ScreenOption.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

#include <utility>

namespace minigames {

void Level4ScreenOption::BindModel(std::shared_ptr<engine::ui::Sprite> sprite, std::function<void()> onClick) {
    image->SetSprite(std::move(sprite));
    auto& clicked = button->OnClick();
    // Without this, every rebind would add a listener and one click would also run the older
    // actions.
    clicked.Clear();
    clicked.Add([onClick = std::move(onClick)] {
        // Calling an empty std::function throws, so an option without an action simply ignores the
        // click.
        if (onClick) onClick();
    });
}

ENGINE_REGISTER_TYPE(Level4ScreenOption, "Lumbrix.") {
    engine::content::RegisterComponent<Level4ScreenOption>(module, names).Base<engine::Component>();
}

} // namespace minigames
