#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/di/InjectAttribute.h"
#include "game/data/StaticEnum.h"
#include "game/data/UserLocalData.h"
#include "game/helpers/AdsHelper.h"
#include "game/input/ComponentInjectable.h"
#include "game/level/LevelManager.h"
#include "template/statemachine/IStateMachine.h"

#include <memory>
#include <string>
#include <vector>

namespace minigames {

// The first-time gender chooser (asset "ChooseGenderGameObject"), loaded only by the gender-choice
// state: two buttons store the player's gender, and the camera move bound to them ends in
// pre-play. It preloads the first level and the chat view meanwhile, and shows its MREC while
// enabled. Not a level.
class ChooseCharacterGameObject : public game::ComponentInjectable {
public:
    using InjectDependencies = foundation::InjectAttribute<game::UserLocalData, game_template::IStateMachine,
                                                           foundation::IGameAssets, game::LevelManager, game::AdsHelper>;
    void Construct(std::shared_ptr<game::UserLocalData> userLocalData,
                   std::shared_ptr<game_template::IStateMachine> gameStateMachine,
                   std::shared_ptr<foundation::IGameAssets> gameAssets,
                   std::shared_ptr<game::LevelManager> levelManager, std::shared_ptr<game::AdsHelper> adsHelper);

    // Stores the gender (with the next save of all player data); both buttons stop taking taps.
    void ChooseGender(game::StaticEnum::ECharacterGender gender);
    // The camera halfway to the target in a second, then pre-play two seconds later.
    void ZoomCamera(engine::Transform* target);
    engine::Task<void> PreloadFirstLevel();
    engine::Task<void> TrackProgress(engine::Task<void> task);

    engine::Ref<engine::ui::Button> maleSelectBtn;
    engine::Ref<engine::ui::Button> femaleSelectBtn;
    engine::Ref<engine::Transform> mainCam;
    // Asked for by PreloadFirstLevel.
    std::vector<std::string> preloadKeys;

    static constexpr float ZoomSeconds = 1.0f;
    static constexpr int PrePlayDelayMs = 2000;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Task<void> Zoom(engine::Ref<engine::Transform> target);

    std::shared_ptr<game::UserLocalData> userLocalData;
    std::shared_ptr<game_template::IStateMachine> gameStateMachine;
    std::shared_ptr<foundation::IGameAssets> gameAssets;
    std::shared_ptr<game::LevelManager> levelManager;
    std::shared_ptr<game::AdsHelper> adsHelper;

    BOOST_DESCRIBE_CLASS(ChooseCharacterGameObject, (game::ComponentInjectable), (maleSelectBtn, femaleSelectBtn, mainCam),
                         (), ())
};

} // namespace minigames
