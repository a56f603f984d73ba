/*
 * Runs the pizza level from choosing to tasting. InitLevel empties the pizza, AddIngredient
 * collects drops and reveals the button, CookPizza swaps the choosing loop for the baking, and
 * TasteFood judges the collected list and schedules the ending. The list and its count start over
 * together and grow together.
 */
#include "minigames/tasks/PizzaGameController.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Awaitables.h"
#include "engine/types/RegisterType.h"

#include <algorithm>
#include <chrono>

namespace minigames {

namespace {
// Leaves the tasting timeline time on screen before the result.
constexpr auto kAfterTasting = std::chrono::seconds(2);
} // namespace

void PizzaGameController::Awake() {
    if (btnNextStep) btnNextStep->OnClick().Add(engine::Action<>::Handler::Bind(this, &PizzaGameController::CookPizza));
}

engine::Task<void> PizzaGameController::InitLevel() {
    // Emptied before input goes on, so nothing from an earlier run reaches the tasting.
    listPizzaIngredient.clear();
    currentIngredientCount = 0;
    SetActivePlayerInput(true);
    co_await BaseGameplayController::InitLevel();
}

void PizzaGameController::AddIngredient(PizzaIngredientDragView* ingredient) {
    // Repeats are kept: two drops from one bowl make two entries and count twice.
    listPizzaIngredient.emplace_back(ingredient);
    ++currentIngredientCount;
    // Strictly more: with minIngredient at 3 the third drop leaves the button alone and the fourth
    // shows it.
    if (currentIngredientCount > minIngredient && btnNextStep) btnNextStep->GetSceneObject()->SetActive(true);
}

void PizzaGameController::CookPizza() {
    if (btnNextStep) btnNextStep->GetSceneObject()->SetActive(false);
    if (loopChooseIngredientTimeline) loopChooseIngredientTimeline->GetSceneObject()->SetActive(false);
    Play(cookTimeline);
}

void PizzaGameController::TasteFood() {
    // One terrible ingredient is enough to lose. Empty Refs are skipped, and a pizza with no
    // ingredients tastes good.
    const bool terrible = std::any_of(listPizzaIngredient.begin(), listPizzaIngredient.end(),
                                      [](const engine::Ref<PizzaIngredientDragView>& added) {
                                          return added && added->isTerrible;
                                      });
    Play(terrible ? tasteBad : tasteGood);
    FinishAfterTasting(!terrible).Forget();
}

void PizzaGameController::Play(const engine::Ref<engine::anim::PlayableDirector>& timeline) {
    // A missing timeline is skipped, and after TasteFood the level still ends on time.
    if (!timeline) return;
    timeline->GetSceneObject()->SetActive(true);
    timeline->Play();
}

engine::Task<void> PizzaGameController::FinishAfterTasting(bool isWin) {
    // Ties the wait to the controller's life, since TasteFood doesn't await it.
    const engine::CancellationToken life = GetCancellationTokenOnDestroy();
    co_await engine::Delay(kAfterTasting, life);
    FinishGame(isWin);
}

ENGINE_REGISTER_TYPE(PizzaGameController, "Lumbrix.") {
    engine::content::RegisterComponent<PizzaGameController>(module, names)
        .Base<game::BaseGameplayController>()
        .Operation("AddIngredient", &PizzaGameController::AddIngredient)
        .Operation("CookPizza", &PizzaGameController::CookPizza)
        .Operation("TasteFood", &PizzaGameController::TasteFood);
    engine::di::Injectable<PizzaGameController>();
}

} // namespace minigames
