#pragma once

// The template's scene with the recording ad facade on a 1080 x 1920 screen, for the template's
// small popups opened through the real screen manager from their shipped view templates.

#include "engine/scene/Screen.h"
#include "template_screens/tests/TemplateScreensFixture.h"

#include <memory>

namespace template_screens::testing {

class PopupsFixture : public TemplateScreensFixture {
protected:
    void StartPopups(Configure configure = {}) {
        engine::Screen::SetResolution(1080, 1920);
        StartScene(std::move(configure));
        runtime.StepFrames(1);
    }

    // Opens it with the model and lets the intro play.
    template <class TPresenter, class TModel>
    std::shared_ptr<TPresenter> OpenWith(std::shared_ptr<TModel> model) {
        auto open = manager->OpenScreen<TPresenter, TModel>(std::move(model));
        EXPECT_TRUE(runtime.RunUntil([&] { return open.IsCompleted(); }));
        auto popup = open.GetResult();
        runtime.StepFrames(3);
        return popup;
    }
    template <class TPresenter>
    std::shared_ptr<TPresenter> OpenPopup() {
        auto popup = Open<TPresenter>();
        runtime.StepFrames(3);
        return popup;
    }
    // A finger's tap on the button's rectangle, then a few frames for what it started.
    void TapButton(const engine::ui::Button* button, int frames = 3) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->GetSceneObject()->ActiveInHierarchy()) << button->Name() << " is hidden";
        const auto corners = button->GetComponent<engine::RectTransform>()->GetWorldCorners();
        testkit::ScriptedTouches(runtime).TapAt({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        runtime.StepFrames(frames);
    }
};

} // namespace template_screens::testing
