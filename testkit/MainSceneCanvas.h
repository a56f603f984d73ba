#pragma once

#include "engine/scene/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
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

// The main scene's camera as its document places it, at (0, 0, -10) seeing 5 units up and down,
// which touch releases and drops are read through.
inline engine::Camera* MakeMainSceneCamera() {
    engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    return camera;
}

} // namespace testkit
