#pragma once

#include "foundation/di/IDependencyContainer.h"

#include <memory>

namespace game {

// What can take its services from a container after it was made.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void Inject(std::shared_ptr<foundation::IDependencyContainer> container) = 0;
};

} // namespace game
