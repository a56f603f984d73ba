/*
 * Takes the player from the gender choice to pre-play. A button's click handler stores the gender
 * and locks both buttons, while ZoomCamera, exposed as a named operation, starts the coroutine
 * that makes the state change. Start launches the preload on its own and the zoom does not wait
 * for it, so the two may overlap. Construct has to come before OnEnable, Start or a click, because
 * they use the injected services unchecked.
 */
#include "minigames/pick/ChooseCharacterGameObject.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/types/RegisterType.h"
#include "game/data/ConstantKeys.h"
#include "game/level/PreloadTemplates.h"
#include "game/states/PrePlayGameState.h"

#include <chrono>
#include <utility>

namespace minigames {

using ECharacterGender = game::StaticEnum::ECharacterGender;

void ChooseCharacterGameObject::Construct(std::shared_ptr<game::UserLocalData> userLocalData,
                                          std::shared_ptr<game_template::IStateMachine> gameStateMachine,
                                          std::shared_ptr<foundation::IGameAssets> gameAssets,
                                          std::shared_ptr<game::LevelManager> levelManager,
                                          std::shared_ptr<game::AdsHelper> adsHelper) {
    this->userLocalData = std::move(userLocalData);
    this->gameStateMachine = std::move(gameStateMachine);
    this->gameAssets = std::move(gameAssets);
    this->levelManager = std::move(levelManager);
    this->adsHelper = std::move(adsHelper);
}

void ChooseCharacterGameObject::Awake() {
    maleSelectBtn->OnClick().Add([this] { ChooseGender(ECharacterGender::Male); });
    femaleSelectBtn->OnClick().Add([this] { ChooseGender(ECharacterGender::Female); });
}

void ChooseCharacterGameObject::OnEnable() { adsHelper->ShowMREC(std::string(game::MRECAdsPlace::ChooseGender)); }

// Uses the same place key as OnEnable, so the hide matches the show.
void ChooseCharacterGameObject::OnDisable() { adsHelper->HideMREC(std::string(game::MRECAdsPlace::ChooseGender)); }

void ChooseCharacterGameObject::Start() { PreloadFirstLevel().Forget(); }

engine::Task<void> ChooseCharacterGameObject::PreloadFirstLevel() {
    // The first key comes from the current level record, so it is worked out at run time; the
    // second is fixed.
    preloadKeys = {levelManager->CurrentLevelRecord().PrefabName, "PhoneTextingScreenView"};
    co_await TrackProgress(game::PreloadTemplates(gameAssets, "MainScene", preloadKeys));
}

// Hands the task back unchanged, so awaiting the result is awaiting the preload itself.
engine::Task<void> ChooseCharacterGameObject::TrackProgress(engine::Task<void> task) { return task; }

void ChooseCharacterGameObject::ChooseGender(ECharacterGender gender) {
    userLocalData->ChooseGender(gender);
    // Both buttons are locked, not just the pressed one, so the first choice stands.
    maleSelectBtn->SetInteractable(false);
    femaleSelectBtn->SetInteractable(false);
}

// Returns at once; the caller gets no task and cannot tell when the zoom ends.
void ChooseCharacterGameObject::ZoomCamera(engine::Transform* target) {
    Zoom(engine::Ref<engine::Transform>(target)).Forget();
}

engine::Task<void> ChooseCharacterGameObject::Zoom(engine::Ref<engine::Transform> target) {
    const engine::CancellationToken life = GetCancellationTokenOnDestroy();
    const engine::Vector3 from = mainCam->Position();
    // The midpoint covers all three axes: from (0, 0, -10) to a target at (4, 2, 0) the camera
    // stops at (2, 1, -5). The target's position is read once, so later movement of it is not
    // followed.
    auto move = engine::tween::TweenPosition(mainCam.Get(), (from + target->Position()) * 0.5f, ZoomSeconds);
    move->WithEase(engine::tween::Ease::Linear);
    // A move that ends in any way but Completed stops here, and no state change follows.
    if (co_await move->Await() != engine::tween::TweenEnd::Completed) co_return;
    // One second of zoom and 2000 ms here put pre-play about three seconds after the call.
    // Destruction cancels the wait through the token, before gameStateMachine is touched.
    co_await engine::Delay(std::chrono::milliseconds(PrePlayDelayMs), life);
    gameStateMachine->TransitionTo<game::PrePlayGameState>();
}

ENGINE_REGISTER_TYPE(ChooseCharacterGameObject, "Lumbrix.") {
    engine::content::RegisterComponent<ChooseCharacterGameObject>(module, names)
        .Base<game::ComponentInjectable>()
        .Operation("ZoomCamera", &ChooseCharacterGameObject::ZoomCamera);
    engine::di::Injectable<ChooseCharacterGameObject>();
}

} // namespace minigames
