#pragma once

#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/di/InjectAttribute.h"
#include "foundation/signals/SignalBus.h"
#include "game/controllers/IBaseGameplayController.h"
#include "game/data/UserLocalData.h"
#include "game/helpers/AdsHelper.h"
#include "game/input/PlayerInputManager.h"
#include "game/level/GameRemoteConfig.h"
#include "game/level/LevelManager.h"
#include "template/ads/QentroAdServiceWrapper.h"
#include "screens/manager/IScreenManager.h"
#include "template/statemachine/IStateMachine.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

// The base of every level controller: the level's camera for touches, the couple's outfits and
// the baby model at init, and the two endings, which move the game state machine to the win or
// lose state. Its operations that wait end with the component: once it is destroyed a waiting
// operation resumes with OperationCanceledException instead of running on, so a subclass that
// awaits the base stops there too.
class BaseGameplayController : public engine::Component, public IBaseGameplayController {
public:
    using InjectDependencies =
        foundation::InjectAttribute<game_template::IStateMachine, screens::IScreenManager, LevelManager, UserLocalData,
                                    foundation::SignalBus, PlayerInputManager, game_template::QentroAdServiceWrapper,
                                    AdsHelper, foundation::IAudioService, GameRemoteConfig>;
    void Construct(std::shared_ptr<game_template::IStateMachine> gameStateMachine,
                   std::shared_ptr<screens::IScreenManager> screenManager, std::shared_ptr<LevelManager> levelManager,
                   std::shared_ptr<UserLocalData> userLocalData, std::shared_ptr<foundation::SignalBus> signalBus,
                   std::shared_ptr<PlayerInputManager> playerInputManager,
                   std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper,
                   std::shared_ptr<AdsHelper> adsHelper, std::shared_ptr<foundation::IAudioService> audioService,
                   std::shared_ptr<GameRemoteConfig> gameRemoteConfig);

    // The level camera (when set) takes the touches, the level's MREC shows when the template
    // asks for it, pointer presses play the click sound, then the models are set up.
    engine::Task<void> InitLevel() override;
    engine::Task<void> StartLevel() override;
    engine::Task<void> EndLevel() override;
    engine::Task<void> ResetLevel() override;
    // Input off, EndLevel started, then the win state.
    engine::Task<void> WinLevel() override;
    // The lose state only: input and EndLevel are the subclass's to handle first.
    engine::Task<void> LoseLevel() override;
    engine::Task<void> DestroyLevel() override;

    virtual engine::Task<void> SetupModel(bool isUsingBothGender);
    // Shows the couple's models of the player's gender and dresses them: the remote outfit event
    // for the male partner (and the female one), the picked outfit for the female partner.
    virtual void SetUpSkin();
    // The MREC of mrecPlace, through the one-at-a-time helper.
    virtual void ShowLevelMrec();
    virtual void HideLevelMrec();
    virtual void SetActivePlayerInput(bool status);

    // The remote outfit event; "default" and false without the remote configuration. The key is
    // not read.
    bool GetStringRemote(const std::string& key, std::string& value) const;
    // WinLevel or LoseLevel, not awaited.
    void FinishGame(bool isWin);

    // Read by nothing in the game.
    engine::Ref<engine::SceneObject> WorldSpace;
    engine::Ref<engine::SceneObject> CanvasSpace;
    // Optional: without it the input keeps its camera.
    engine::Ref<engine::Camera> LevelCamera;

protected:
    std::shared_ptr<game_template::IStateMachine> gameStateMachine;
    std::shared_ptr<screens::IScreenManager> screenManager;
    std::shared_ptr<LevelManager> levelManager;
    std::shared_ptr<UserLocalData> userLocalData;
    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<PlayerInputManager> playerInputManager;
    // The level's own ad calls.
    std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper;
    std::shared_ptr<AdsHelper> adsHelper;
    std::shared_ptr<foundation::IAudioService> audioService;
    std::shared_ptr<GameRemoteConfig> gameRemoteConfig;

    std::vector<engine::Ref<engine::SceneObject>> caseLoverFemale;
    std::vector<engine::Ref<engine::SceneObject>> caseLoverMale;
    engine::Ref<engine::SceneObject> babyBoy;
    engine::Ref<engine::SceneObject> babyGirl;
    // Passed to SetupModel; the base does not read it.
    bool isUsingBothGender = false;
    // Shows the level's MREC at init.
    bool isShowMrec = false;
    std::string mrecPlace;

private:
    void DressCouple(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool shown,
                     const std::string& maleCloth, const std::string& femaleCloth);

    BOOST_DESCRIBE_CLASS(BaseGameplayController, (engine::Component), (WorldSpace, CanvasSpace, LevelCamera),
                         (caseLoverFemale, caseLoverMale, babyBoy, babyGirl, isUsingBothGender, isShowMrec, mrecPlace), ())
};

} // namespace game
