#pragma once

#include "engine/anim/PlayableDirector.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/controllers/BaseGameplayController.h"
#include "minigames/tasks/PizzaIngredientDragView.h"

#include <vector>

namespace minigames {

// Level 19: ingredients dragged onto the dough; from the one after minIngredient on, a button
// bakes the pizza, and the tasting wins unless a terrible ingredient went in.
class PizzaGameController : public game::BaseGameplayController {
public:
    // An empty pizza, input on, then the base.
    engine::Task<void> InitLevel() override;
    // Bound to a successful drop of the ingredient's bowl.
    void AddIngredient(PizzaIngredientDragView* ingredient);
    // The next-step button: the choosing loop ends and the baking plays.
    void CookPizza();
    // Bound to the end of the baking: the good or bad tasting, then the ending 2 s later.
    void TasteFood();

    int minIngredient = 3;
    engine::Ref<engine::ui::Button> btnNextStep;
    engine::Ref<engine::anim::PlayableDirector> loopChooseIngredientTimeline;
    engine::Ref<engine::anim::PlayableDirector> cookTimeline;
    engine::Ref<engine::anim::PlayableDirector> tasteGood;
    engine::Ref<engine::anim::PlayableDirector> tasteBad;
    std::vector<engine::Ref<PizzaIngredientDragView>> listPizzaIngredient;
    int currentIngredientCount = 0;

protected:
    void Awake() override;

private:
    static void Play(const engine::Ref<engine::anim::PlayableDirector>& timeline);
    engine::Task<void> FinishAfterTasting(bool isWin);

    BOOST_DESCRIBE_CLASS(PizzaGameController, (game::BaseGameplayController),
                         (minIngredient, btnNextStep, loopChooseIngredientTimeline, cookTimeline, tasteGood, tasteBad),
                         (), ())
};

} // namespace minigames
