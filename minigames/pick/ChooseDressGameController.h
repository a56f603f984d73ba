#pragma once

#include "engine/anim/PlayableDirector.h"
#include "engine/broker/Subscription.h"
#include "engine/scene/Ref.h"
#include "game/controllers/BaseGameplayController.h"
#include "game/controllers/CharacterController.h"
#include "game/helpers/AudioHelper.h"

#include <memory>
#include <vector>

namespace minigames {

class ChooseDressPopupPresenter;

// Choose the dress: the girl walks in wearing each of her outfits once, in random order; the
// player accepts or rejects it, she cheers or sulks and walks out for the next. The level is won
// when the reaction to the last outfit ends; it cannot be lost.
class ChooseDressGameController : public game::BaseGameplayController {
public:
    using InjectDependencies =
        foundation::InjectAttribute<game_template::IStateMachine, screens::IScreenManager, game::LevelManager,
                                    game::UserLocalData, foundation::SignalBus, game::PlayerInputManager,
                                    game_template::QentroAdServiceWrapper, game::AdsHelper, foundation::IAudioService,
                                    game::GameRemoteConfig, game::AudioHelper>;
    void Construct(std::shared_ptr<game_template::IStateMachine> gameStateMachine,
                   std::shared_ptr<screens::IScreenManager> screenManager,
                   std::shared_ptr<game::LevelManager> levelManager, std::shared_ptr<game::UserLocalData> userLocalData,
                   std::shared_ptr<foundation::SignalBus> signalBus,
                   std::shared_ptr<game::PlayerInputManager> playerInputManager,
                   std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper,
                   std::shared_ptr<game::AdsHelper> adsHelper, std::shared_ptr<foundation::IAudioService> audioService,
                   std::shared_ptr<game::GameRemoteConfig> gameRemoteConfig,
                   std::shared_ptr<game::AudioHelper> audioHelper);

    // The girl, the popup, then the chain of timelines; the base set-up is not run.
    engine::Task<void> InitLevel() override;
    // She walks in wearing the first outfit.
    engine::Task<void> StartLevel() override;
    engine::Task<void> DestroyLevel() override;

    void AcceptDress();
    void RejectDress();
    // The next outfit, or the win once every outfit has been shown.
    void NextDress();
    void StopAll();

    engine::Ref<game::CharacterController> characterController;
    engine::Ref<engine::anim::PlayableDirector> WalkIn;
    engine::Ref<engine::anim::PlayableDirector> WalkOut;
    engine::Ref<engine::anim::PlayableDirector> Idle;
    engine::Ref<engine::anim::PlayableDirector> Angry;
    engine::Ref<engine::anim::PlayableDirector> Victory;

private:
    void OnWalkInStopped();
    void OnWalkOutStopped();

    std::shared_ptr<game::AudioHelper> audioHelper;
    std::shared_ptr<ChooseDressPopupPresenter> screenPresenter;
    std::vector<engine::Subscription> stopped_;

    BOOST_DESCRIBE_CLASS(ChooseDressGameController, (game::BaseGameplayController),
                         (characterController, WalkIn, WalkOut, Idle, Angry, Victory), (), ())
};

} // namespace minigames
