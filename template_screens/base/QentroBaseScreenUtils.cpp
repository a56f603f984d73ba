/*
 * Keeps the click tracker in a single static slot and turns button clicks into analytics events.
 * Init fills the slot, a presenter binds its buttons through Instance, and each bound listener
 * later puts the screen name together and calls OnClickButton. Init must have succeeded before the
 * pointer from Instance is used.
 */
#include "template_screens/base/QentroBaseScreenUtils.h"

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/RegisterType.h"
#include "foundation/di/DIExtensions.h"
#include "screens/manager/SceneDirector.h"
#include "template/analytics/PellixEvents.h"

namespace template_screens {

namespace {
std::shared_ptr<QentroBaseScreenUtils>& Tracker() {
    static std::shared_ptr<QentroBaseScreenUtils> instance;
    return instance;
}
} // namespace

const std::shared_ptr<QentroBaseScreenUtils>& QentroBaseScreenUtils::Instance() {
    return Tracker();
}

void QentroBaseScreenUtils::Init() {
    // An existing tracker keeps the analytics service it was made with, even if the current
    // container has changed since.
    if (Tracker() != nullptr) return;
    auto analytics = foundation::DIExtensions::GetCurrentContainer()->Resolve<services::IAnalyticServices>();
    Tracker() = std::make_shared<QentroBaseScreenUtils>(std::move(analytics));
}

void QentroBaseScreenUtils::ResetInstance() {
    Tracker().reset();
}

void QentroBaseScreenUtils::BindOnClickButton(const std::string& screenName,
                                              const std::vector<engine::ui::Button*>& buttons) {
    for (engine::ui::Button* button : buttons) {
        // The listener lives as long as the button; the scene name is read when it is clicked.
        button->OnClick().Add([self = shared_from_this(), screenName, target = engine::Ref<engine::ui::Button>(button)] {
            if (auto* clicked = target.TryGet()) {
                self->OnClickButton(screens::SceneDirector::CurrentSceneName + "/" + screenName, *clicked);
            }
        });
    }
}

void QentroBaseScreenUtils::OnClickButton(const std::string& screenName, const engine::ui::Button& button) {
    // Refills the slot after a reset; the event below still goes through this object's own
    // service.
    Init();
    analyticService->Track(
        std::make_shared<game_template::Pellix::ButtonClick>(screenName, button.GetSceneObject()->Name()));
}

ENGINE_REGISTER_TYPE(QentroBaseScreenUtils, "Qentro.") {
    module.Class<QentroBaseScreenUtils>(names);
}

} // namespace template_screens
