#pragma once

#include "engine/content/PersistentEvent.h"
#include "game/input/DropHandler.h"

#include <string>

namespace game {

// A drop target that raises a template event at each drop and completes at the first.
class EngineActionDropTargetView : public DropHandler {
public:
    void Inject(std::shared_ptr<foundation::IDependencyContainer> container) override;
    void OnDrop(const engine::Vector3& position) override;
    void OnCompleted() override;
    void PlaySound(const std::string& soundKey);

    engine::content::PersistentEvent onDropAction;
    int DropId = 0;

protected:
    // Id = DropId.
    void Awake() override;

    BOOST_DESCRIBE_CLASS(EngineActionDropTargetView, (DropHandler), (onDropAction, DropId), (), ())
};

} // namespace game
