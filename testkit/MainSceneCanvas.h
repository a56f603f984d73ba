#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "screens/manager/SceneDirector.h"
#include "screens/views/RootUICanvas.h"

namespace testkit {

// The scene "Main" with an event system and a bare root canvas (every root is its own transform),
// as the screen manager finds them in the game's scenes.
inline screens::RootUICanvas* MakeMainSceneCanvas() {
    screens::SceneDirector::CurrentSceneName = "Main";
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    engine::SceneObject* canvasObject = engine::SceneObject::Create("RootUICanvas");
    canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<engine::ui::Canvas>();
    return canvasObject->AddComponent<screens::RootUICanvas>();
}

} // namespace testkit
