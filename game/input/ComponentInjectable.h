#pragma once

#include "engine/scene/Component.h"
#include "game/input/IInjectable.h"

namespace game {

// A level component that can be handed a container; the base takes nothing from it.
class ComponentInjectable : public engine::Component, public IInjectable {
public:
    void Inject(std::shared_ptr<foundation::IDependencyContainer> container) override;

private:
    BOOST_DESCRIBE_CLASS(ComponentInjectable, (engine::Component), (), (), ())
};

} // namespace game
