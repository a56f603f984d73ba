/*
 * Carries one ingredient per drag from the bowl to the dough. OnBeginDrag spawns it at the finger,
 * OnDrag moves it, and the drag ends in DragSucceed, which attaches it to the dough, or
 * DragFailed, which returns it to the pool. All four share the ingredient Ref.
 */
#include "minigames/tasks/PizzaIngredientDragView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/RegisterType.h"

#include <utility>

namespace minigames {

// The parameters hide the fields of the same name, hence this->.
void PizzaIngredientDragView::Construct(std::shared_ptr<foundation::ObjectPoolManager> objectPoolManager,
                                        std::shared_ptr<foundation::IAudioService> audioService) {
    this->objectPoolManager = std::move(objectPoolManager);
    this->audioService = std::move(audioService);
}

// Begin and the drag steps raise no template events of their own.
void PizzaIngredientDragView::OnBeginDrag(const engine::Vector3& position) {
    if (objectPoolManager != nullptr && ingredientPrefab) {
        // The pool lives under the bowl, so what it keeps goes with the level.
        objectPoolManager->CreatePool(ingredientPrefab.Get(), 1, GetTransform());
        // Replaces the Ref from the previous drag without recycling its object, so an ingredient
        // already on the dough stays there.
        ingredient = engine::Ref<engine::SceneObject>(
            objectPoolManager->Spawn(ingredientPrefab.Get(), nullptr, position, engine::Quaternion::Identity()));
    }
    // Plays even when no ingredient could be spawned.
    if (audioService != nullptr) audioService->PlaySound("SFX_PickUpFood");
}

void PizzaIngredientDragView::OnDrag(const engine::Vector3& position) {
    // A step before the ingredient exists has nothing to move.
    if (ingredient) ingredient->GetTransform()->SetPosition(position);
}

void PizzaIngredientDragView::DragSucceed() {
    EngineActionDragTargetView::DragSucceed();
    // Without a dough the ingredient isn't attached and stays where the last step put it.
    if (ingredient && pizzaDough) ingredient->GetTransform()->SetParent(pizzaDough.Get(), true);
    if (audioService != nullptr) audioService->PlaySound("SFX_DropFood");
}

void PizzaIngredientDragView::DragFailed() {
    EngineActionDragTargetView::DragFailed();
    if (ingredient && objectPoolManager != nullptr) objectPoolManager->Recycle(ingredient.Get());
    // Cleared so that a later step cannot move an object the pool may hand out again.
    ingredient = {};
}

ENGINE_REGISTER_TYPE(PizzaIngredientDragView, "Lumbrix.") {
    engine::content::RegisterComponent<PizzaIngredientDragView>(module, names).Base<game::EngineActionDragTargetView>();
    engine::di::Injectable<PizzaIngredientDragView>();
}

} // namespace minigames
