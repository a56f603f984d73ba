/*
 * Ties a scene object's name and its entry in a GameDataState map to one authored string.
 */
#include "game/controllers/SetNameObject.h"

#include "engine/content/RegisterComponent.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/RegisterType.h"

namespace game {

void SetNameObject::OnInit(GameDataState& gameDataState) {
    GetSceneObject()->SetName(ObjectName);
    // Indexing replaces an existing entry, so of two objects sharing an ObjectName the one
    // initialised last is found.
    gameDataState.ObjectIdToGameObject[ObjectName] = GetSceneObject();
}

ENGINE_REGISTER_TYPE(SetNameObject, "Lumbrix.") {
    engine::content::RegisterComponent<SetNameObject>(module, names).Base<engine::Component>();
}

} // namespace game
