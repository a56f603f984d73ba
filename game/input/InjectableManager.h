#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "foundation/di/IDependencyContainer.h"

#include <memory>

namespace game {

// Hands a container to the injectable components of its object and its active children. Nothing
// in the game calls Init.
class InjectableManager : public engine::Component {
public:
    void Init(std::shared_ptr<foundation::IDependencyContainer> container);
    virtual void OnInitEvent();

    std::shared_ptr<foundation::IDependencyContainer> IDependencyContainer;
    // Completed with true once Init has run.
    engine::TaskCompletionSource<bool> IsInject;

private:
    BOOST_DESCRIBE_CLASS(InjectableManager, (engine::Component), (), (), ())
};

} // namespace game
