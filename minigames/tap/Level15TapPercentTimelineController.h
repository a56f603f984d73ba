#pragma once

#include "engine/anim/PlayableDirector.h"
#include "engine/scene/Ref.h"
#include "game/controllers/BaseActionGameplayController.h"
#include "game/data/StaticEnum.h"
#include "game/helpers/AutoDeactiveTimelineWithModel.h"

#include <map>
#include <memory>

namespace game {
class SelectOptionPopupPresenter;
struct SelectOptionPopupModel;
} // namespace game

namespace minigames {

class Level15TapPercentTimeLineScreenPresenter;

// Level 15: each lucky-bar tap adds 10, 20 or 30 percent and plays the loop timeline; each end of
// a timeline shows the bar again, until 100 percent starts the outro. What follows the outro (a
// choice, a win) is the template's.
class Level15TapPercentTimelineController : public game::BaseActionGameplayController {
public:
    // Bound to the end of each of the template's timelines, the loop's included.
    void OnTimelineFinish();
    virtual void OnClickBtnTimeline(int value);
    // Bound to the end of a choice timeline: its options in the option popup.
    void OnTimelineFinishWithModel(game::AutoDeactiveTimelineWithModel* model);
    // Both popups closed first.
    engine::Task<void> WinLevel() override;

    int CurrentProgress() const { return currentProgress; }

    engine::Ref<engine::anim::PlayableDirector> loopTimeline;
    engine::Ref<engine::anim::PlayableDirector> outTroTimeline;

protected:
    // Closes both popups: a lost level left the lucky bar over the next one.
    void OnDestroy() override;

private:
    static engine::Task<void> OpenLuckyBar(engine::Ref<Level15TapPercentTimelineController> self);
    static engine::Task<void> OpenOptions(engine::Ref<Level15TapPercentTimelineController> self,
                                          std::shared_ptr<game::SelectOptionPopupModel> options);
    void ClosePopups();

    std::shared_ptr<Level15TapPercentTimeLineScreenPresenter> presenter;
    std::shared_ptr<game::SelectOptionPopupPresenter> optionPresenter;
    std::map<game::ELuckyBar, float> luckyBarValue{
        {game::ELuckyBar::Green, 30.0f}, {game::ELuckyBar::Yellow, 20.0f}, {game::ELuckyBar::Red, 10.0f}};
    int currentProgress = 0;

    BOOST_DESCRIBE_CLASS(Level15TapPercentTimelineController, (game::BaseActionGameplayController),
                         (loopTimeline, outTroTimeline), (), ())
};

} // namespace minigames
