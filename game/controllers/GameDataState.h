#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <unordered_map>

namespace game {

// The named scene objects the behaviour scheme runs on.
class GameDataState {
public:
    std::unordered_map<std::string, engine::Ref<engine::SceneObject>> ObjectIdToGameObject;
};

} // namespace game
