/*
 * Maps ids to behaviours at construction, then starts one on an object looked up by name in the
 * shared game data.
 */
#include "game/controllers/BehaviorManager.h"

#include "engine/core/Exceptions.h"
#include "engine/types/RegisterType.h"

namespace game {

BehaviorManager::BehaviorManager(std::vector<std::shared_ptr<BaseBehavior>> behaviors,
                                 std::shared_ptr<GameDataState> gameDataState)
    : gameDataState(std::move(gameDataState)) {
    for (auto& behavior : behaviors) {
        // The id is read first, because once the pointer is moved into the map this one is null.
        const int id = behavior->BehaviorID();
        cacheBehavior.Add(id, std::move(behavior));
    }
}

void BehaviorManager::DoBehavior(const std::string& objectId, int behaviorId, const std::string& value) {
    // The id is looked up before the name, so when both are unknown the error is about the id.
    const std::shared_ptr<BaseBehavior> behavior = cacheBehavior.At(behaviorId);
    const auto found = gameDataState->ObjectIdToGameObject.find(objectId);
    if (found == gameDataState->ObjectIdToGameObject.end()) {
        throw engine::KeyNotFoundException("The given key '" + objectId + "' was not present in the dictionary.");
    }
    behavior->Execute(found->second.TryGet(), value).Forget();
}

ENGINE_REGISTER_TYPE(BehaviorManager, "Lumbrix.") {
    module.Class<BehaviorManager>(names).Interface<foundation::IInitializable>();
}

} // namespace game
