#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "game/controllers/BaseActionGameplayController.h"

namespace minigames {

// Level 4, the popcorn: every seed tapped pops; once all are complete the input goes off and the
// level is won three seconds later. Taps on seeds play only the seeds' sound.
class Level4Controller : public game::BaseActionGameplayController {
public:
    // The base action set-up, then the click sound off.
    engine::Task<void> InitLevel() override;
    // Three seconds of scaled time, input off, then the base win.
    engine::Task<void> WinLevel() override;
    // Once no target is left uncompleted: input off, then allTargetCompleted.
    void OnTargetCompleted(game::BaseGameTarget* target) override;
    // The hint: a press on the first seed not completed, which pops it without completing it.
    void Pop();
    // The tutorial hand over the point the level camera sees handtutorialTransform at.
    void SetTutorial();

    bool CanPlaySound() const;
    void SetCanPlaySound(bool value);

    engine::Ref<engine::Transform> handtutorialTransform;
    engine::Ref<engine::RectTransform> handTutorial;

private:
    BOOST_DESCRIBE_CLASS(Level4Controller, (game::BaseActionGameplayController), (handtutorialTransform, handTutorial),
                         (), ())
};

} // namespace minigames
