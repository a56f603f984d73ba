#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/di/InjectAttribute.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "game/input/EngineActionDragTargetView.h"

#include <memory>

namespace minigames {

// An ingredient's bowl: a drag takes a fresh ingredient from the pool, which follows the finger
// and lands on the dough on a matching drop, or goes back to the pool on a failed one.
class PizzaIngredientDragView : public game::EngineActionDragTargetView {
public:
    using InjectDependencies = foundation::InjectAttribute<foundation::ObjectPoolManager, foundation::IAudioService>;
    void Construct(std::shared_ptr<foundation::ObjectPoolManager> objectPoolManager,
                   std::shared_ptr<foundation::IAudioService> audioService);

    void OnBeginDrag(const engine::Vector3& position) override;
    void OnDrag(const engine::Vector3& position) override;
    void DragSucceed() override;
    void DragFailed() override;

    // The ingredient a drag produces: an inactive object of the level.
    engine::Ref<engine::SceneObject> ingredientPrefab;
    engine::Ref<engine::Transform> pizzaDough;
    bool isTerrible = false;
    // The ingredient of the drag under way, none before its first begin.
    engine::Ref<engine::SceneObject> ingredient;

private:
    std::shared_ptr<foundation::ObjectPoolManager> objectPoolManager;
    std::shared_ptr<foundation::IAudioService> audioService;

    BOOST_DESCRIBE_CLASS(PizzaIngredientDragView, (game::EngineActionDragTargetView),
                         (ingredientPrefab, pizzaDough, isTerrible), (), ())
};

} // namespace minigames
