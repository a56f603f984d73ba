/*
 * Defines the single string, shared program-wide, that keeps the current scene's name.
 */
#include "screens/manager/SceneDirector.h"

namespace screens {

std::string SceneDirector::CurrentSceneName;

} // namespace screens
