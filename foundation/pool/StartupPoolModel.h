#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

#include <boost/describe/class.hpp>

namespace foundation {

// One pool a StartupPool creates: its template and how many instances it starts with.
struct StartupPoolModel {
    int size = 0;
    engine::Ref<engine::SceneObject> prefab;
};
BOOST_DESCRIBE_STRUCT(StartupPoolModel, (), (size, prefab))

} // namespace foundation
