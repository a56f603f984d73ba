#pragma once

// The template's project and scene with the real screen manager, a 1080 x 1920 screen and a
// raycaster on the root canvas, so scripted taps reach the views' buttons.

#include "engine/scene/RectTransform.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "testkit/ScriptedTouches.h"
#include "testkit/TemplateSceneFixture.h"

namespace template_screens::testing {

class CollectionSceneFixture : public testkit::TemplateSceneFixture {
protected:
    void StartScene(Configure configure = {}) {
        engine::Screen::SetResolution(1080, 1920);
        Start(std::move(configure));
        canvas->GetSceneObject()->AddComponent<engine::ui::GraphicRaycaster>();
        runtime.StepFrames(1);
    }

    // A finger's tap on the button's centre, then a few frames for what it started.
    void Tap(const engine::ui::Button* button, int frames = 3) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->GetSceneObject()->ActiveInHierarchy()) << button->Name() << " is hidden";
        const auto corners = button->GetComponent<engine::RectTransform>()->GetWorldCorners();
        testkit::ScriptedTouches(runtime).TapAt({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        runtime.StepFrames(frames);
    }
};

} // namespace template_screens::testing
