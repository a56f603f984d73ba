#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SkinnedMeshRenderer.h"
#include "game/controllers/BaseActionGameplayController.h"

#include <memory>

namespace minigames {

class Level26TapGrowBabyScreenPresenter;

// Level 26: the baby starts small (blend shape 0 at 100); every tap shrinks the shape by
// babyProgress; once it is nearly gone the baby cries and the level is won, once.
class Level26TapGrowBabyController : public game::BaseActionGameplayController {
public:
    engine::Task<void> InitLevel() override;
    // Bound in the template to the moment tapping begins. Not awaited.
    void ShowGrowProgress();
    // One tap's shrink. Not awaited.
    void OnClickBtnTimeline();

    engine::Ref<engine::SkinnedMeshRenderer> babySkinMeshRenderer;
    float babyProgress = 0.1f;

private:
    static engine::Task<void> OpenScreen(engine::Ref<Level26TapGrowBabyController> self);
    engine::Task<void> Shrink(engine::CancellationToken life);

    std::shared_ptr<Level26TapGrowBabyScreenPresenter> iscreenPresenter;
    bool hasFinish = false;

    BOOST_DESCRIBE_CLASS(Level26TapGrowBabyController, (game::BaseActionGameplayController),
                         (babySkinMeshRenderer, babyProgress), (), ())
};

} // namespace minigames
