#pragma once

#include "engine/di/Deps.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"

#include <memory>

namespace screens {
class IScreenManager;
}

namespace decor {

// The first UI canvas under the screen manager's root canvas, its own object first; null without one.
engine::ui::Canvas* FindRootCanvas(screens::IScreenManager& screenManager);

// Switches the root UI canvas's render mode; the canvas is found once and kept.
class DecorScreenHelper {
public:
    using Dependencies = engine::di::Deps<screens::IScreenManager>;
    explicit DecorScreenHelper(std::shared_ptr<screens::IScreenManager> screenManager);

    void ChangeCanvasSpace(engine::ui::RenderMode renderMode);

private:
    std::shared_ptr<screens::IScreenManager> screenManager;
    engine::Ref<engine::ui::Canvas> canvas;
};

} // namespace decor
