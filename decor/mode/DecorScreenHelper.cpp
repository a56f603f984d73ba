/*
 * Finds the UI canvas under the screen manager's root and changes its render mode;
 * DecorModeManager uses the same search for its own reference.
 */
#include "decor/mode/DecorScreenHelper.h"

#include "engine/scene/SceneObject.h"
#include "engine/types/RegisterType.h"
#include "screens/manager/IScreenManager.h"
#include "screens/views/RootUICanvas.h"

#include <utility>

namespace decor {

engine::ui::Canvas* FindRootCanvas(screens::IScreenManager& screenManager) {
    screens::RootUICanvas* root = screenManager.GetRootUICanvas();
    return root != nullptr ? root->GetSceneObject()->GetComponentInChildren<engine::ui::Canvas>(true) : nullptr;
}

DecorScreenHelper::DecorScreenHelper(std::shared_ptr<screens::IScreenManager> screenManager)
    : screenManager(std::move(screenManager)) {}

void DecorScreenHelper::ChangeCanvasSpace(engine::ui::RenderMode renderMode) {
    // A search that finds nothing is repeated on the next call, and the render mode is then left
    // as it was.
    if (!canvas) canvas = FindRootCanvas(*screenManager);
    if (canvas) canvas->SetRenderMode(renderMode);
}

ENGINE_REGISTER_TYPE(DecorScreenHelper, "Lumbrix.Decor.") { module.Class<DecorScreenHelper>(names); }

} // namespace decor
