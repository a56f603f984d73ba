#pragma once

#include "engine/types/TypeKey.h"
#include "screens/manager/SceneDirector.h"

#include <string>

namespace screens::ScreenHelper {

// The current scene name, "/", and the view type's registered short name.
inline std::string GetScreenId(engine::TypeKey viewType) { return SceneDirector::CurrentSceneName + "/" + viewType.Name(); }

template <class T>
std::string GetScreenId() {
    return GetScreenId(engine::TypeKey::Of<T>());
}

} // namespace screens::ScreenHelper
