#include "minigames/phone/MiniGameSortAppsUIView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace minigames {

ENGINE_REGISTER_TYPE(MiniGameSortAppsUIView, "Lumbrix.") {
    // The sprite pairs, read as two arrays, become the dictionary (a clone copies it whole).
    engine::content::RegisterComponent<MiniGameSortAppsUIView>(module, names)
        .Base<screens::BaseView>()
        .FieldsChanged([](MiniGameSortAppsUIView& view) { view.iconAppToSprite.OnAfterDeserialize(); });
}

} // namespace minigames
