#pragma once

#include "engine/scene/SceneObject.h"
#include "game/data/StaticEnum.h"

#include <boost/describe/enum_to_string.hpp>

namespace minigames {

// Whether the object carries the scene tag named by `tag`.
inline bool HasTag(const engine::SceneObject& object, game::StaticEnum::ETag tag) {
    return object.CompareTag(boost::describe::enum_to_string(tag, ""));
}

} // namespace minigames
