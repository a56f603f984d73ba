/*
 * Searches the scene afresh on each call and keeps no pointer, so callers must check the result
 * for null every time.
 */
#include "meta/cheat/RootUiCanvas.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "screens/views/RootUICanvas.h"

namespace meta::RootUiCanvas {

engine::ui::Canvas* Find() {
    auto* root = engine::Object::FindObjectOfType<screens::RootUICanvas>();
    return root != nullptr ? root->GetComponentInChildren<engine::ui::Canvas>(true) : nullptr;
}

} // namespace meta::RootUiCanvas
