#pragma once

#include "engine/anim/PlayableDirector.h"
#include "engine/scene/Ref.h"
#include "game/controllers/BaseActionGameplayController.h"
#include "game/data/StaticEnum.h"

#include <memory>
#include <string>

namespace minigames {

class Level28ChooseBabyGenderScreenPresenter;
class Level28NameBabyScreenPresenter;

// Level 28: the baby's gender on one screen, its timeline, its name on a second screen; both go to
// the player's choices and the level is won after the outro.
class Level28NameBabyController : public game::BaseActionGameplayController {
public:
    // Waits for the gender screen only; the base's set-up is not awaited.
    engine::Task<void> InitLevel() override;
    void OnClickChooseGender(game::StaticEnum::ECharacterGender gender);
    // Not awaited.
    void OpenChooseNameScreen();
    void FinishNamedBaby(const std::string& name);

    engine::Ref<engine::anim::PlayableDirector> intro;
    engine::Ref<engine::anim::PlayableDirector> outro;
    engine::Ref<engine::anim::PlayableDirector> chooseMaleBaby;
    engine::Ref<engine::anim::PlayableDirector> chooseFemaleBaby;

protected:
    void OnDestroy() override;

private:
    engine::Task<void> ShowBaby(engine::Ref<engine::anim::PlayableDirector> timeline, engine::CancellationToken life);
    static engine::Task<void> OpenName(engine::Ref<Level28NameBabyController> self);
    engine::Task<void> Finish(engine::CancellationToken life);

    std::shared_ptr<Level28ChooseBabyGenderScreenPresenter> chooseBabyGenderPresenter;
    std::shared_ptr<Level28NameBabyScreenPresenter> nameBabyPresenter;

    BOOST_DESCRIBE_CLASS(Level28NameBabyController, (game::BaseActionGameplayController),
                         (intro, outro, chooseMaleBaby, chooseFemaleBaby), (), ())
};

} // namespace minigames
