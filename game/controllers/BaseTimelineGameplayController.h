#pragma once

#include "game/controllers/BaseGameplayController.h"
#include "game/helpers/AutoDeactiveTimelineWithModel.h"
#include "game/screens/SelectOptionPopupPresenter.h"

#include <memory>

namespace game {

// A level that stops after a timeline to let the player choose: the template binds the
// timeline's finish to OnTimelineFinish, which opens the option popup the first time and
// rebinds it with the timeline's options afterwards.
class BaseTimelineGameplayController : public BaseGameplayController {
public:
    // Closes the popup when it was opened.
    engine::Task<void> DestroyLevel() override;
    virtual void OnTimelineFinish(AutoDeactiveTimelineWithModel* model);

    // The timeline's options as the popup's models, each with its own OnClickBtn.
    static std::vector<SelectOptionItemModelPtr> Options(const AutoDeactiveTimelineWithModel& model);

    // None until first opened.
    std::shared_ptr<SelectOptionPopupPresenter> presenter;

private:
    static engine::Task<void> OpenPopup(engine::Ref<BaseTimelineGameplayController> self,
                                        std::shared_ptr<screens::IScreenManager> screenManager,
                                        std::shared_ptr<SelectOptionPopupModel> model);

    BOOST_DESCRIBE_CLASS(BaseTimelineGameplayController, (BaseGameplayController), (), (), ())
};

} // namespace game
