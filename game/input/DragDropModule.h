#pragma once

#include "engine/math/Vector3.h"
#include "game/input/BaseInputModule.h"
#include "game/input/IDrag.h"

namespace game {

// Drags: a press on a drag target drags it at the depth where it was grabbed; the lift drops it
// on the drop target under the finger (matching Ids succeed), or fails it over empty space.
class DragDropModule : public BaseInputModule {
public:
    using BaseInputModule::BaseInputModule;

    void OnBegin(const engine::Vector2& position) override;
    void OnMove(const engine::Vector2& position) override;
    void OnEnd(const engine::Vector2& position) override;

private:
    // The target being dragged; one destroyed since reads as none.
    engine::Ref<IDrag> dragCache;
    engine::Vector3 touchPosition;
    float distance = 0.0f;
};

} // namespace game
