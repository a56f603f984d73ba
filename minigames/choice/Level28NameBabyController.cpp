/*
 * Runs the baby level as a chain of screens and waits: the gender tap starts a timeline, its wait
 * opens the name screen, and the confirmed name starts the outro and a last delay before the win.
 * Each screen reports back through a callback in its model, and userLocalData carries the gender
 * from the first answer to the last sound. The steps after InitLevel are started with Forget, so
 * nothing waits for them, and the level can be destroyed while a screen is still opening.
 */
#include "minigames/choice/Level28NameBabyController.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Awaitables.h"
#include "engine/types/RegisterType.h"
#include "foundation/audio/IAudioService.h"
#include "game/data/UserLocalData.h"
#include "minigames/choice/Level28Presenters.h"
#include "screens/manager/IScreenManager.h"

#include <chrono>
#include <cmath>
#include <utility>

namespace minigames {

using ECharacterGender = game::StaticEnum::ECharacterGender;

engine::Task<void> Level28NameBabyController::InitLevel() {
    const engine::CancellationToken life = GetCancellationTokenOnDestroy();
    auto model = std::make_shared<Level28ChooseBabyGenderScreenModel>();
    // The callback holds a Ref and tests it, so a tap that arrives after the level is gone does
    // nothing.
    model->OnClickChooseGender = [self = engine::Ref<Level28NameBabyController>(this)](ECharacterGender gender) {
        if (self) self->OnClickChooseGender(gender);
    };
    auto screens = screenManager;
    auto opened = co_await screens->OpenScreen<Level28ChooseBabyGenderScreenPresenter>(std::move(model));
    // The level may have been destroyed during the await. The late screen is closed first, then
    // the throw leaves the coroutine before any member is touched.
    if (life.IsCancellationRequested()) {
        if (opened) opened->CloseView();
        life.ThrowIfCancellationRequested();
    }
    chooseBabyGenderPresenter = std::move(opened);
    BaseActionGameplayController::InitLevel().Forget();
}

void Level28NameBabyController::OnClickChooseGender(ECharacterGender gender) {
    // Any value other than Male takes the female timeline; an unset timeline is allowed and means
    // no wait before the name screen.
    engine::Ref<engine::anim::PlayableDirector> timeline = gender == ECharacterGender::Male ? chooseMaleBaby : chooseFemaleBaby;
    if (timeline) {
        timeline->GetSceneObject()->SetActive(true);
        timeline->Play();
    }
    userLocalData->ChooseBabyGender(gender);
    if (chooseBabyGenderPresenter) chooseBabyGenderPresenter->CloseView();
    ShowBaby(timeline, GetCancellationTokenOnDestroy()).Forget();
}

engine::Task<void> Level28NameBabyController::ShowBaby(engine::Ref<engine::anim::PlayableDirector> timeline,
                                                       engine::CancellationToken life) {
    // Whole seconds of the timeline, the fraction dropped.
    const double seconds = timeline ? std::floor(timeline->Duration()) : 0.0;
    // A timeline of 7.9 s waits 7 s, so the name screen can open just before the timeline ends;
    // one under a second gives no wait.
    co_await engine::Delay(std::chrono::duration<double>(seconds), life);
    OpenChooseNameScreen();
}

void Level28NameBabyController::OpenChooseNameScreen() { OpenName(engine::Ref<Level28NameBabyController>(this)).Forget(); }

// Static, with the level passed as a Ref by value, so the coroutine can ask after its await
// whether the level still exists instead of relying on this.
engine::Task<void> Level28NameBabyController::OpenName(engine::Ref<Level28NameBabyController> self) {
    auto model = std::make_shared<Level28NameBabyScreenModel>();
    model->OnNamedFinish = [self](const std::string& name) {
        if (self) self->FinishNamedBaby(name);
    };
    auto screens = self->screenManager;
    auto opened = co_await screens->OpenScreen<Level28NameBabyScreenPresenter>(std::move(model));
    // Nobody is left to use the screen or to close it later, so it is closed here.
    if (!self) {
        if (opened) opened->CloseView();
        co_return;
    }
    self->nameBabyPresenter = std::move(opened);
}

void Level28NameBabyController::FinishNamedBaby(const std::string& name) {
    if (nameBabyPresenter) nameBabyPresenter->CloseView();
    if (intro) intro->GetSceneObject()->SetActive(false);
    if (outro) {
        outro->GetSceneObject()->SetActive(true);
        outro->Play();
    }
    userLocalData->SetChildName(name);
    // The gender comes from userLocalData, where OnClickChooseGender put it, so that step has to
    // come before this one.
    audioService->PlaySound(userLocalData->EBabyGender == ECharacterGender::Female ? "SFX_FemaleBaby_Happy"
                                                                                   : "SFX_MaleBaby_Happy",
                            false, 1.0f, 1.0f);
    Finish(GetCancellationTokenOnDestroy()).Forget();
}

engine::Task<void> Level28NameBabyController::Finish(engine::CancellationToken life) {
    co_await engine::Delay(std::chrono::seconds(DelayToFinishGame), life);
    FinishGame(true);
}

// Covers a level left with a screen still up. A screen that is still opening has no presenter
// stored yet; the checks after the awaits in InitLevel and OpenName close that one.
void Level28NameBabyController::OnDestroy() {
    if (chooseBabyGenderPresenter) chooseBabyGenderPresenter->CloseView();
    if (nameBabyPresenter) nameBabyPresenter->CloseView();
    BaseActionGameplayController::OnDestroy();
}

ENGINE_REGISTER_TYPE(Level28NameBabyController, "Lumbrix.") {
    engine::content::RegisterComponent<Level28NameBabyController>(module, names).Base<game::BaseActionGameplayController>();
    engine::di::Injectable<Level28NameBabyController>();
}

} // namespace minigames
